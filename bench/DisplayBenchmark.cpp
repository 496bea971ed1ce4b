// Times Display, the module alone: the AJA transfer moves nothing, and the
// DeckLink device hands out one frame again and again without touching it.
// The baseline copies the same rows with memcpy into the same kind of
// destination. The two alternate, so that both meet the heap and the caches in
// the same state. Prints the README's table; fails when Display does.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "AJA_FrameMemory.h"
#include "CountedMemory.h"
#include "FakeDeckLinkDevices.h"
#include "NTV2SimBoard.h"
#include "QV_Display.h"

namespace {

// Odd, so that Median has a true middle value: index 50 of 101 sorted times.
constexpr int kRounds = 101;

// ajaMode has to name a mode of the same width, because Host compares the two after connecting.
struct Size {
    int32_t width;
    int32_t height;
    const char* ajaMode;
};

constexpr Size kHd = {1920, 1080, "1080p 25.00"};
constexpr Size kUhd = {3840, 2160, "4x1920x1080p 25.00"};

// An image row takes width times pixelBytes plus rowPadding bytes, for example 1920 x 4 + 64 =
// 7744 for the padded path.
struct Path {
    const char* name;
    int32_t pixelCode;
    int32_t pixelBytes;
    int32_t rowPadding;
    double target;  // the highest ratio wanted
};

// A target of 0.05 allows Display a twentieth of the time that the baseline's allocation and copy
// take; the conversion below may take 20 times as long as its baseline.
constexpr Path kDirect = {"direct", QV_PIXEL_CODE_BGRA, 4, 0, 0.05};
constexpr Path kYCbCr = {"code 0 to YCbCr", QV_PIXEL_CODE_BGRA, 4, 0, 20};
constexpr Path kCopyingPaths[] = {
    {"code 0, padded rows", QV_PIXEL_CODE_BGRA, 4, 64, 1.25},
    {"code 1", QV_PIXEL_CODE_ARGB, 4, 0, 1.25},
    {"code 10", QV_PIXEL_CODE_RGBA, 4, 0, 1.25},
    {"code 12", QV_PIXEL_CODE_128BIT, 16, 0, 1.25},
};

// Ends the whole program at the first failed call, so that a Display that returns early with an
// error cannot pass for a fast one.
void Require(bool succeeded, const char* call) {
    if (!succeeded) {
        std::fprintf(stderr, "%s failed\n", call);
        std::exit(EXIT_FAILURE);
    }
}

// Uses the steady clock, since a change of the system time during a run would distort the
// difference.
template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now() - start)
        .count();
}

// Works on its own copy, as sorting would otherwise reorder the caller's times. The vector must
// not be empty.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A host connected to the first device, with an image to show on it.
class Host {
public:
    // The width check catches a mode name that the device did not find, because Connect reports
    // success for that too. The extra Display keeps first-call costs out of the measurement and,
    // for DeckLink, makes the frame that the baseline writes into.
    Host(const Path& path, const Size& size, const char* mode)
        : path(path), size(size) {
        Require(display->Connect("default", mode) == QV_STATUS_OK &&
                    display->GetWidth("default") == size.width,
                "Connect");
        Display();
    }

    int32_t RowBytes() const {
        return size.width * path.pixelBytes + path.rowPadding;
    }

    // lineBytes is both the length of each copy and the step in the destination. An AJA frame line
    // is 4 bytes a pixel, so for code 12 at 1920 only the first 7680 of an image row's 30720 bytes
    // are copied.
    void CopyRows(unsigned char* frame, std::size_t lineBytes) {
        for (int32_t y = 0; y < size.height; ++y)
            std::memcpy(frame + y * lineBytes, image->GetRow(y), lineBytes);
    }

    template <class Baseline>
    void PrintComparison(const char* backend, Baseline baseline) {
        std::vector<double> baselineTimes(kRounds), displayTimes(kRounds);
        std::size_t mostAllocated = 0;
        for (int round = 0; round < kRounds; ++round) {
            baselineTimes[round] = Milliseconds(baseline);
            // The counter is read outside the timed call. Since it only grows, the difference is
            // what this one Display asked for, without the baseline's allocations.
            const std::size_t before = AllocatedBytes();
            displayTimes[round] = Milliseconds([this] { Display(); });
            mostAllocated = std::max(mostAllocated, AllocatedBytes() - before);
        }
        const double ratio = Median(displayTimes) / Median(baselineTimes);
        // The last column divides the largest allocation of a single Display by the size of a
        // frame with 4 bytes a pixel, so 1.00 stands for one such frame.
        std::printf(
            "| %s | %s | %d x %d | %.3f | %.4f | %.3f | %g%s | %.2f |\n",
            backend, path.name, size.width, size.height, Median(baselineTimes),
            Median(displayTimes), ratio, path.target,
            ratio > path.target ? ", MISSED" : "",
            mostAllocated / (4.0 * size.width * size.height));
    }

private:
    void Display() {
        Require(display->Display("default", image.get()) == QV_STATUS_OK,
                "Display");
    }

    // The initialisers run in this order and depend on it: RowBytes reads path and size, pixels
    // needs RowBytes, and image needs display and pixels. The image is destroyed before either of
    // these.
    const Path path;
    const Size size;
    std::vector<unsigned char> pixels = std::vector<unsigned char>(
        static_cast<std::size_t>(RowBytes()) * size.height, 0x5A);
    const std::unique_ptr<QV_Display> display{QV_DisplayInit()};
    const std::unique_ptr<QV_XIImage> image{display->CreateImage(
        pixels.data(), size.width, size.height, RowBytes(), "bench", false,
        path.pixelCode, 1.0, 1.0, false, false)};
};

// The destination is an ARGB frame from the heap, new for each call.
void MeasureAja(NTV2DeviceID model, const Path& path, const Size& size) {
    ntv2sim::InstallBoard(model).DiscardTransfers();
    {
        // The enclosing block destroys the host and its display before the board is removed.
        Host host(path, size, size.ajaMode);
        const std::size_t lineBytes = 4 * static_cast<std::size_t>(size.width);
        host.PrintComparison("AJA", [&] {
            // Allocating and freeing the frame belong to the timed baseline.
            unsigned char* frame = AJA_AllocateFrame(lineBytes * size.height);
            Require(frame != nullptr, "AJA_AllocateFrame");
            host.CopyRows(frame, lineBytes);
            AJA_FreeFrame(frame);
        });
    }
    ntv2sim::RemoveAllBoards();
}

// The destination is the device's frame.
void MeasureDeckLink(const Path& path, const Size& size) {
    // The fakes are declared before the host and therefore outlive the display that uses them.
    FakeDeckLinkSoftware software;
    FakeDeckLinkOutput output;
    FakeDeckLink device(u"DeckLink", &output);
    FakeDisplayMode mode(u"mode", size.width, size.height, 1000, 25000, 1);
    software.iterator.devices = {&device};
    output.modeIterator.modes = {&mode};
    // With one frame reused, front() in the baseline below is the frame that Display fills.
    output.reusesFrame = true;

    Host host(path, size, "mode");
    host.PrintComparison("DeckLink", [&] {
        // The rows are copied at the image's full row size, padding included, unlike the AJA
        // baseline.
        host.CopyRows(output.frames.front()->bytes.data(), host.RowBytes());
    });
}

}  // namespace

int main() {
    std::printf(
        "| backend | path | size | baseline, ms | Display, ms | ratio | target "
        "| frames allocated |\n"
        "|---|---|---|---|---|---|---|---|\n");
    for (const Size& size : {kHd, kUhd}) {
        MeasureAja(DEVICE_ID_KONA4, kDirect, size);
        for (const Path& path : kCopyingPaths)
            MeasureAja(DEVICE_ID_KONA4, path, size);
    }
    MeasureAja(DEVICE_ID_TTAP, kYCbCr, kHd);
    for (const Size& size : {kHd, kUhd}) {
        for (const Path& path : kCopyingPaths)
            MeasureDeckLink(path, size);
    }
    // Reached only when each required call succeeded; a missed target marks its table row but does
    // not change the exit code.
    return EXIT_SUCCESS;
}
