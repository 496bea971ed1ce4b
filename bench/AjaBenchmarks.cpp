// AJA_Video_Output::Display on a simulated Kona4. The baseline allocates a
// zero-filled frame of the same size, copies the image into it with memcpy
// and makes the same simulated transfer; for an image that already has the
// frame's layout the baseline is the simulated transfer alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NTV2SimBoard.h"
#include "QV_VideoOutput.h"
#include "QV_XIImage_Internal.h"
#include "ntv2card.h"
#include "ntv2devicescanner.h"

namespace {

// How the image is laid out: its pixel code and the padding that each row
// carries beyond its pixels. The direct path is code 0 without padding.
struct ImagePath {
    const char* name;
    int32_t pixelCode;
    int32_t bytesPerPixel;
    int32_t rowPadding;
};

const ImagePath kPaths[] = {
    {"direct", 0, 4, 0},  {"code0_stride", 0, 4, 64}, {"code1", 1, 4, 0},
    {"code10", 10, 4, 0}, {"code12", 12, 16, 0},
};

struct FrameSize {
    int32_t width;
    int32_t height;
    const char* modeName;
};

const FrameSize kSizes[] = {
    {1920, 1080, "1080p 25.00"},
    {3840, 2160, "4x1920x1080p 25.00"},
};

// A connected AJA device on a simulated board, an image for it and a card
// object for the baseline's transfers.
class AjaBench {
public:
    AjaBench(const ImagePath& path, const FrameSize& size)
        : board(ntv2sim::InstallBoard(DEVICE_ID_KONA4)),
          width(size.width),
          height(size.height),
          frameRowBytes(4 * size.width),
          rowBytes(size.width * path.bytesPerPixel + path.rowPadding),
          memory(static_cast<std::size_t>(rowBytes) * height),
          image(memory.data(), width, height, rowBytes, "bench", true,
                path.pixelCode, 1.0, 1.0, false, false) {
        for (std::size_t i = 0; i < memory.size(); ++i)
            memory[i] = static_cast<unsigned char>(i * 7 + 1);
        video.reset(AJA_Video_Output_Create());
        video->Open();
        video->Connect(video->FindFormat(size.modeName));
        CNTV2DeviceScanner::GetDeviceAtIndex(0, card);
    }

    ~AjaBench() {
        video.reset();
        ntv2sim::RemoveAllBoards();
    }

    void Display() {
        video->Display(&image);
        board.ClearTransfers();
    }

    void DisplayWithMemcpy() {
        const std::size_t frameBytes =
            static_cast<std::size_t>(frameRowBytes) * height;
        unsigned char* frame =
            static_cast<unsigned char*>(std::calloc(frameBytes, 1));
        const std::size_t copied = static_cast<std::size_t>(
            std::min(std::abs(rowBytes), frameRowBytes));
        for (int32_t y = 0; y < height; ++y)
            std::memcpy(frame + static_cast<std::size_t>(y) * frameRowBytes,
                        image.GetRow(y), copied);
        Transfer(frame);
        std::free(frame);
    }

    void TransferImage() { Transfer(image.GetRow(0)); }

private:
    void Transfer(unsigned char* frame) {
        card.DmaTransfer(NTV2_DMA_FIRST_AVAILABLE, false, 0,
                         reinterpret_cast<ULWord*>(frame), 0,
                         static_cast<ULWord>(frameRowBytes) * height, true);
        board.ClearTransfers();
    }

    ntv2sim::SimBoard& board;
    const int32_t width;
    const int32_t height;
    const int32_t frameRowBytes;
    const int32_t rowBytes;
    std::vector<unsigned char> memory;
    QV_XIImage_Internal image;
    std::unique_ptr<QV_VideoOutput> video;
    CNTV2Card card;
};

void RunBaseline(AjaBench& bench, bool direct) {
    if (direct)
        bench.TransferImage();
    else
        bench.DisplayWithMemcpy();
}

bool IsDirect(const ImagePath& path) {
    return path.pixelCode == 0 && path.rowPadding == 0;
}

// Each iteration also runs the other side of the comparison, untimed, so
// that Display and its baseline meet the heap and the caches in the same
// state.
void AjaDisplay(benchmark::State& state, const ImagePath& path,
                const FrameSize& size) {
    AjaBench bench(path, size);
    for (auto _ : state) {
        state.PauseTiming();
        RunBaseline(bench, IsDirect(path));
        state.ResumeTiming();
        bench.Display();
    }
}

void AjaDisplayBaseline(benchmark::State& state, const ImagePath& path,
                        const FrameSize& size) {
    AjaBench bench(path, size);
    for (auto _ : state) {
        state.PauseTiming();
        bench.Display();
        state.ResumeTiming();
        RunBaseline(bench, IsDirect(path));
    }
}

// Each path runs right after its baseline, so that both meet the heap in the
// same state.
int RegisterAjaBenchmarks() {
    for (const ImagePath& path : kPaths) {
        for (const FrameSize& size : kSizes) {
            const std::string suffix = std::string("/") + path.name + "/" +
                                       std::to_string(size.width) + "x" +
                                       std::to_string(size.height);
            benchmark::RegisterBenchmark(
                ("AjaDisplayBaseline" + suffix).c_str(), AjaDisplayBaseline,
                path, size)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("AjaDisplay" + suffix).c_str(),
                                         AjaDisplay, path, size)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return 0;
}

const int registered = RegisterAjaBenchmarks();

}  // namespace
