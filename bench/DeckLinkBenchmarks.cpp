// Blackmagic_Video_Output::Display against a fake output whose frames are
// plain memory. The baseline creates the same frame and copies the rows with
// memcpy.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "Blackmagic_Video_Output.h"
#include "FakeDeckLinkDevices.h"
#include "FakeDeckLinkModes.h"
#include "FakeDeckLinkOutput.h"
#include "QV_XIImage_Internal.h"

namespace {

// An opened DeckLink device on fake software, and an image to show on it.
class DeckLinkBench {
public:
    // The arguments are pixel code, width and height, in the order in which
    // RegisterDeckLinkBenchmarks passes them. Rows carry no padding: a pixel takes 16 bytes for
    // code 12 and 4 otherwise, so a row of 1920 pixels has 30720 or 7680 bytes.
    explicit DeckLinkBench(const benchmark::State& state)
        : pixelCode(static_cast<int32_t>(state.range(0))),
          width(static_cast<int32_t>(state.range(1))),
          height(static_cast<int32_t>(state.range(2))),
          rowBytes(width * (pixelCode == 12 ? 16 : 4)),
          memory(static_cast<std::size_t>(rowBytes) * height, 0x5A),
          image(memory.data(), width, height, rowBytes, "bench", true,
                pixelCode, 1.0, 1.0, false, false),
          device(u"DeckLink bench", &output),
          mode(u"bench", width, height, 1000, 25000, 1) {
        // Open opens the device and enumerates its formats, so the fake device and its mode have
        // to be listed before it runs.
        software.iterator.devices.push_back(&device);
        output.modeIterator.modes.push_back(&mode);
        video.reset(Blackmagic_Video_Output_Create());
        video->Open();
    }

    void Display() {
        video->Display(&image);
        // Runs inside the timed loop here and in DisplayWithMemcpy, so both sides carry its cost.
        output.DiscardFrames();
    }

    void DisplayWithMemcpy() {
        IDeckLinkMutableVideoFrame* frame = nullptr;
        // Codes 0 and 10 get a BGRA frame, codes 1 and 12 an ARGB one. The frame is created with
        // the image's own row size, also for the 16-byte pixels of code 12, so that whole image
        // rows fit.
        output.CreateVideoFrame(width, height, rowBytes,
                                pixelCode == 0 || pixelCode == 10
                                    ? bmdFormat8BitBGRA
                                    : bmdFormat8BitARGB,
                                bmdFrameFlagDefault, &frame);
        void* bytes = nullptr;
        frame->GetBytes(&bytes);
        // The frame's own row size sets the step between destination rows; the length of each copy
        // is that of an image row.
        const std::size_t frameRow =
            static_cast<std::size_t>(frame->GetRowBytes());
        for (int32_t y = 0; y < height; ++y)
            std::memcpy(static_cast<unsigned char*>(bytes) + y * frameRow,
                        image.GetRow(y), static_cast<std::size_t>(rowBytes));
        output.DisplayVideoFrameSync(frame);
        // Gives up the reference that CreateVideoFrame handed to this method.
        frame->Release();
        output.DiscardFrames();
    }

private:
    // The order of the fields matters: rowBytes is computed from pixelCode and width, memory from
    // rowBytes, and image points into memory. Destruction runs backwards, so video goes first,
    // while the output, device and mode it was opened on still exist.
    const int32_t pixelCode;
    const int32_t width;
    const int32_t height;
    const int32_t rowBytes;
    std::vector<unsigned char> memory;
    QV_XIImage_Internal image;
    FakeDeckLinkSoftware software;
    FakeDeckLinkOutput output;
    FakeDeckLink device;
    FakeDisplayMode mode;
    std::unique_ptr<QV_VideoOutput> video;
};

// The bench is built before the loop, which keeps opening the device and filling the image out of
// the time.
void DeckLinkDisplay(benchmark::State& state) {
    DeckLinkBench bench(state);
    for (auto _ : state)
        bench.Display();
}

void DeckLinkDisplayBaseline(benchmark::State& state) {
    DeckLinkBench bench(state);
    for (auto _ : state)
        bench.DisplayWithMemcpy();
}

// Each path runs right after its baseline, so that both meet the heap in the
// same state.
int RegisterDeckLinkBenchmarks() {
    // Two sizes for each of four codes give eight pairs of baseline and Display.
    const int64_t sizes[][2] = {{1920, 1080}, {3840, 2160}};
    for (int64_t code : {0, 1, 10, 12}) {
        for (const int64_t* size : sizes) {
            benchmark::RegisterBenchmark("DeckLinkDisplayBaseline",
                                         DeckLinkDisplayBaseline)
                ->ArgNames({"code", "width", "height"})
                ->Args({code, size[0], size[1]})
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark("DeckLinkDisplay", DeckLinkDisplay)
                ->ArgNames({"code", "width", "height"})
                ->Args({code, size[0], size[1]})
                ->Unit(benchmark::kMillisecond);
        }
    }
    return 0;
}

// The initialiser is run for its side effect: it registers the benchmarks during static
// initialisation.
const int registered = RegisterDeckLinkBenchmarks();

}  // namespace
