/*
 * Shared helpers for the AJA output tests. The fixture installs a simulated board, opens the
 * output device on top of it and connects in a named mode; free functions then read or change the
 * board's routing and registers through a separate card. TestImage and ExpectedArgbFrame supply a
 * patterned source picture and the frame it should turn into. RunningProcess supplies the
 * identifier of a live process other than the test itself.
 */
#include "AjaTestSupport.h"

#include <algorithm>
#include <cstdlib>

#include "QV_Process.h"
#include "ntv2card.h"
#include "ntv2devicescanner.h"

#ifdef _WIN32
#include <windows.h>

#include <string>
#else
#include <unistd.h>
#endif

int32_t AjaTest::OpenDevice() {
    device.reset(AJA_Video_Output_Create());
    return device->Open();
}

// The expectation does not stop the test, so an unknown mode name is reported and answered with
// -100 instead of passing null to Connect.
int32_t AjaTest::ConnectIn(const char* modeName) {
    QVsupportFormat* mode = device->FindFormat(modeName);
    EXPECT_NE(mode, nullptr) << modeName;
    return mode != nullptr ? device->Connect(mode) : -100;
}

ntv2sim::SimBoard& AjaTest::Connected(NTV2DeviceID deviceID,
                                      const char* modeName) {
    // The board has to be installed before the device is opened. Open must answer 0, while the
    // result of ConnectIn is left unchecked.
    ntv2sim::SimBoard& board = Install(deviceID);
    EXPECT_EQ(OpenDevice(), 0);
    ConnectIn(modeName);
    return board;
}

CNTV2SignalRouter::Connections RoutingOfBoard0() {
    CNTV2Card card;
    CNTV2SignalRouter routing;
    EXPECT_TRUE(CNTV2DeviceScanner::GetDeviceAtIndex(0, card));
    card.GetRouting(routing);
    // Returned by value, so the copy outlives the local router.
    return routing.GetConnections();
}

void ConnectOnBoard0(NTV2InputCrosspointID input,
                     NTV2OutputCrosspointID output) {
    CNTV2Card card;
    EXPECT_TRUE(CNTV2DeviceScanner::GetDeviceAtIndex(0, card));
    EXPECT_TRUE(card.Connect(input, output));
}

std::vector<ULWord> Registers(const ntv2sim::SimBoard& board,
                              const std::vector<ULWord>& numbers) {
    std::vector<ULWord> values;
    for (ULWord number : numbers)
        values.push_back(board.Register(number));
    return values;
}

// Index of the first differing byte, or -1 for equal vectors. When one is a prefix of the other,
// the shorter length is the answer: {1, 2, 3} against {1, 2} gives 2.
std::ptrdiff_t FirstDifference(const std::vector<uint8_t>& actual,
                               const std::vector<uint8_t>& expected) {
    const std::size_t common = std::min(actual.size(), expected.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (actual[i] != expected[i])
            return static_cast<std::ptrdiff_t>(i);
    }
    return actual.size() == expected.size()
               ? -1
               : static_cast<std::ptrdiff_t>(common);
}

// TopRow fills `memory` while `image` is being initialized, so the class must declare `memory`
// before `image`, and `image` before `topRow`.
TestImage::TestImage(int32_t pixelCode, int32_t width, int32_t height,
                     int32_t rowBytes)
    : image(TopRow(memory, height, rowBytes), width, height, rowBytes, "test",
            true, pixelCode, 1.0, 1.0, false, false),
      topRow(image.GetRow(0)),
      rowBytes(rowBytes) {}

unsigned char* TestImage::TopRow(std::vector<uint8_t>& memory, int32_t height,
                                 int32_t rowBytes) {
    const std::size_t length = static_cast<std::size_t>(std::abs(rowBytes));
    const std::size_t rows = static_cast<std::size_t>(std::max(height, 0));
    memory.resize(length * rows);
    // Values run from 1 to 251 and start again, so no image byte equals the 0 that
    // ExpectedArgbFrame uses for padding.
    for (std::size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<uint8_t>(1 + i % 251);
    // Leaves before `rows - 1` could wrap around for zero rows.
    if (memory.empty())
        return nullptr;
    // A negative row size means the top row lies last in memory: with -8 and 3 rows it starts at
    // byte 16, and the next row at byte 8.
    return rowBytes < 0 ? memory.data() + length * (rows - 1) : memory.data();
}

uint8_t TestImage::Byte(int32_t y, int32_t offset) const {
    // Widened and signed, since the distance from the top row is negative for bottom-up images.
    return topRow[std::ptrdiff_t{y} * rowBytes + offset];
}

std::vector<uint8_t> ExpectedArgbFrame(TestImage& test, const ByteOrder& order,
                                       int32_t pixels, int32_t lines) {
    // The copied area is cut to what image, frame and row size all hold; the rest of the frame
    // stays 0.
    const int32_t width = std::min({test.image.GetWidth(), pixels,
                                    std::abs(test.image.GetRowBytes()) / 4});
    const int32_t height = std::min(test.image.GetHeight(), lines);
    std::vector<uint8_t> frame(4 * pixels * lines, 0);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // `order[k]` is the place within the source pixel of output byte k. Output lines have
            // no padding: with 4 pixels per line, y 1, x 2 and k 1 land at byte 25.
            for (int k = 0; k < 4; ++k)
                frame[4 * (y * pixels + x) + k] =
                    test.Byte(y, 4 * x + order[k]);
        }
    }
    return frame;
}

#ifdef _WIN32

RunningProcess::RunningProcess() : id(0), handle(nullptr) {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A path that was cut short reports the full buffer size. On any early return `id` stays 0.
    if (length == 0 || length >= MAX_PATH)
        return;
    std::string helper(path, length);
    // Looks for the helper beside the test program; without a separator, npos + 1 is 0 and the
    // whole path is replaced.
    helper.replace(helper.find_last_of("\\/") + 1, std::string::npos,
                   "qv_live_process.exe");
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(helper.c_str(), nullptr, nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &process))
        return;
    CloseHandle(process.hThread);
    // The open handle also keeps Windows from reusing the identifier while this object lives.
    handle = process.hProcess;
    id = static_cast<int32_t>(process.dwProcessId);
}

RunningProcess::~RunningProcess() {
    if (handle == nullptr)
        return;
    TerminateProcess(handle, 0);
    // Termination is asynchronous, so wait for the process to be gone before closing the handle.
    WaitForSingleObject(handle, INFINITE);
    CloseHandle(handle);
}

#else

RunningProcess::RunningProcess() : id(0), handle(nullptr) {
    const int32_t parent = static_cast<int32_t>(getppid());
    // Borrows the parent process instead of starting one; `id` stays 0 if the parent is not seen
    // running.
    if (parent != QV_CurrentProcessId() && QV_IsProcessRunning(parent))
        id = parent;
}

// The parent is not ours to end.
RunningProcess::~RunningProcess() {}

#endif
