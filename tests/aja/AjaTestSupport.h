#ifndef QV_TESTS_AJA_TEST_SUPPORT_H
#define QV_TESTS_AJA_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "NTV2SimFixture.h"
#include "QV_VideoOutput.h"
#include "QV_XIImage_Internal.h"
#include "TestFrameMemory.h"
#include "ntv2signalrouter.h"

// "ZELq" as the ownership registers hold it.
constexpr ULWord kSignature = 0x714C455A;
constexpr ULWord kOtherSignature = 0x44434241;
// Above every process identifier that Linux or Windows hands out.
constexpr int32_t kEndedProcess = 0x7FFFFFF0;

// Simulated boards and one AJA device object made by the factory; the
// device is destroyed before the boards go.
class AjaTest : public ntv2sim::SimBoardTest {
protected:
    AjaTest() { TestFrameMemory::Reset(); }
    ~AjaTest() override {
        device.reset();
        EXPECT_EQ(TestFrameMemory::Outstanding(), 0);
    }

    // A new device object, opened; answers Open's result.
    int32_t OpenDevice();
    // Connects the device in the mode of that name, which it must list.
    int32_t ConnectIn(const char* modeName);
    // A board with a card of the model, the device opened and connected
    // in the mode.
    ntv2sim::SimBoard& Connected(NTV2DeviceID deviceID, const char* modeName);

    std::unique_ptr<QV_VideoOutput> device;
};

// The models that start at channel 1 and have no second converter.
inline bool LacksTheConverterOfItsFirstChannel(NTV2DeviceID deviceID) {
    return deviceID == DEVICE_ID_CORVID || deviceID == DEVICE_ID_TTAP_PRO;
}

// The connections of board 0, as a card object opened on it reads them.
CNTV2SignalRouter::Connections RoutingOfBoard0();

// Makes a connection on board 0, as another application would.
void ConnectOnBoard0(NTV2InputCrosspointID input,
                     NTV2OutputCrosspointID output);

// The registers a board was left with for a set of register numbers.
std::vector<ULWord> Registers(const ntv2sim::SimBoard& board,
                              const std::vector<ULWord>& numbers);

// Index of the first byte where the two differ, or -1 when they are equal
// (which needs equal sizes).
std::ptrdiff_t FirstDifference(const std::vector<uint8_t>& actual,
                               const std::vector<uint8_t>& expected);

// An image over memory of its own; each byte differs from its neighbours
// and none is 0. A negative row length stores the rows bottom-up.
class TestImage {
    // First: the image is made over it.
    std::vector<uint8_t> memory;

public:
    TestImage(int32_t pixelCode, int32_t width, int32_t height,
              int32_t rowBytes);

    // Byte `offset` of row `y`.
    uint8_t Byte(int32_t y, int32_t offset) const;
    const std::vector<uint8_t>& Memory() const { return memory; }

    QV_XIImage_Internal image;

private:
    static unsigned char* TopRow(std::vector<uint8_t>& memory, int32_t height,
                                 int32_t rowBytes);

    unsigned char* topRow;
    int32_t rowBytes;
};

// For each frame byte of a pixel, the image byte it comes from.
typedef std::array<int, 4> ByteOrder;
constexpr ByteOrder kCopied = {0, 1, 2, 3};
constexpr ByteOrder kReversed = {3, 2, 1, 0};
constexpr ByteOrder kLastByteFirst = {3, 0, 1, 2};

// The ARGB frame that the image gives, worked out byte by byte.
std::vector<uint8_t> ExpectedArgbFrame(TestImage& test, const ByteOrder& order,
                                       int32_t pixels, int32_t lines);

// A process other than this one that keeps running while the object lives:
// on Windows a helper program that this object starts and ends, elsewhere
// the parent process. Id() is 0 when there is none.
class RunningProcess {
public:
    RunningProcess();
    ~RunningProcess();
    RunningProcess(const RunningProcess&) = delete;
    RunningProcess& operator=(const RunningProcess&) = delete;

    int32_t Id() const { return id; }

private:
    int32_t id;
    void* handle;
};

#endif
