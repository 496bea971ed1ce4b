/*
 * Drives the DeckLink backend directly through QV_VideoOutput, with fakes in place of the device,
 * its modes and its frames. Each test opens the device first, then connects to a mode record or
 * displays an image, and compares the answer with the calls and frames the fake output recorded.
 * The frame tests follow image bytes into the frame for several pixel codes and row layouts. The
 * failure tests make one step fail at a time and check that its result comes back unchanged, or -1
 * where there is no result to pass on, and that the frame is released.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "DeckLinkFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The modes must be added before the device is opened, since the tests find their records by name
// right afterwards.
class DeckLinkOutputFixture : public DeckLinkFixture {
protected:
    void SetUp() override {
        AddUsualModes();
        ASSERT_EQ(OpenDevice(), 0);
    }
};

using DeckLinkConnect = DeckLinkOutputFixture;

TEST_F(DeckLinkConnect, DisablesThenEnablesOutputInTheRecordsMode) {
    // Output is disabled before each enable, even on this first connect, when nothing has been
    // enabled yet.
    EXPECT_EQ(video->Connect(video->FindFormat("1080p25")), 0);
    EXPECT_EQ(video->Connect(video->FindFormat("PAL")), 0);
    EXPECT_THAT(output.calls,
                ElementsAre("DisableVideoOutput", EnableCall(*fullHd),
                            "DisableVideoOutput", EnableCall(*pal)));
}

TEST_F(DeckLinkConnect, PassesOnTheEnableFailure) {
    output.enableResult = qvcom::E_FAIL;
    EXPECT_EQ(video->Connect(video->FindFormat("PAL")), qvcom::E_FAIL);
    EXPECT_THAT(output.calls,
                ElementsAre("DisableVideoOutput", EnableCall(*pal)));
}

TEST_F(DeckLinkConnect, RecordWithoutHandleTouchesNothing) {
    // The null handle leaves the backend no device mode to enable. It answers 0 and does not even
    // disable the output.
    QVsupportFormat record(video.get(), "bare", 1920, 1080, 1.0, 25.0, nullptr);
    EXPECT_EQ(video->Connect(&record), 0);
    EXPECT_THAT(output.calls, IsEmpty());
}

TEST_F(DeckLinkConnect, BlankAnswersTheDisableResult) {
    output.disableResult = qvcom::E_FAIL;
    EXPECT_EQ(video->Blank(), qvcom::E_FAIL);
    EXPECT_THAT(output.calls, ElementsAre("DisableVideoOutput"));
}

struct FrameCase {
    const char* situation;
    int32_t pixelCode;
    int32_t width;
    int32_t height;
    int32_t rowBytes;
    // Padding the fake adds to each frame row beyond the length asked for, so that copying has to
    // follow the frame's own row length.
    int32_t extraFrameRowBytes;
    BMDPixelFormat format;
    // Bytes of each frame row written from the image.
    std::size_t writtenBytes;
};

void PrintTo(const FrameCase& frameCase, std::ostream* out) {
    *out << frameCase.situation;
}

// Code 10 writes whole pixels of 4 bytes but no more than the image row holds: 3 pixels in a
// 16-byte row write 12 bytes, and 4 pixels in an 8-byte row write 8. The other codes here copy the
// row length, such as 32 bytes for code 12.
const FrameCase kFrameCases[] = {
    {"code 0", 0, 3, 2, 12, 0, bmdFormat8BitBGRA, 12},
    {"code 1", 1, 3, 2, 12, 0, bmdFormat8BitARGB, 12},
    {"code 10, row longer than its pixels", 10, 3, 2, 16, 0, bmdFormat8BitBGRA,
     12},
    {"code 12", 12, 2, 2, 32, 0, bmdFormat8BitARGB, 32},
    {"code 0 bottom-up", 0, 3, 3, -12, 0, bmdFormat8BitBGRA, 12},
    {"code 10 bottom-up", 10, 37, 3, -148, 0, bmdFormat8BitBGRA, 148},
    {"height 0", 0, 3, 0, 12, 0, bmdFormat8BitBGRA, 0},
    {"frame rows longer than asked for", 1, 3, 2, 12, 4, bmdFormat8BitARGB, 12},
    {"code 10, image rows shorter than the width", 10, 4, 2, 8, 0,
     bmdFormat8BitBGRA, 8},
};

class DeckLinkFrames : public DeckLinkOutputFixture,
                       public ::testing::WithParamInterface<FrameCase> {};

// Image byte that frame byte x of a row comes from.
std::size_t SourceByte(int32_t pixelCode, std::size_t x) {
    const std::size_t exchanged[] = {2, 1, 0, 3};
    // For code 10, bytes 0 and 2 of each group of four change places: x = 6 gives 6 - 2 +
    // exchanged[2] = 4, and x = 4 gives 6.
    return pixelCode == 10 ? x - x % 4 + exchanged[x % 4] : x;
}

TEST_P(DeckLinkFrames, GeometryFormatAndRows) {
    const FrameCase& frameCase = GetParam();
    output.extraFrameRowBytes = frameCase.extraFrameRowBytes;
    TestImage image(frameCase.pixelCode, frameCase.width, frameCase.height,
                    frameCase.rowBytes);

    EXPECT_EQ(video->Display(&image.image), 0);
    ASSERT_EQ(output.displayed.size(), 1u);
    const FakeVideoFrame& frame = *output.displayed[0];
    EXPECT_EQ(frame.width, frameCase.width);
    EXPECT_EQ(frame.height, frameCase.height);
    // The length asked for is the row length without its sign, so a bottom-up image with -148 asks
    // for 148.
    EXPECT_EQ(frame.requestedRowBytes, static_cast<int32_t>(image.rowLength));
    EXPECT_EQ(frame.pixelFormat, frameCase.format);
    EXPECT_EQ(frame.flags, bmdFrameFlagDefault);
    // The fake output keeps its frames after the last release, so they can still be examined here.
    EXPECT_EQ(frame.References(), 0);

    const std::size_t frameRow = static_cast<std::size_t>(frame.rowBytes);
    for (int32_t y = 0; y < frameCase.height; ++y) {
        // Runs over the padding too: bytes past writtenBytes must still hold the fake's fill
        // value.
        for (std::size_t x = 0; x < frameRow; ++x) {
            const unsigned char expected =
                x < frameCase.writtenBytes
                    ? image.RowByte(y, SourceByte(frameCase.pixelCode, x))
                    : kUnwrittenFrameByte;
            ASSERT_EQ(frame.bytes[y * frameRow + x], expected)
                << "row " << y << ", byte " << x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Images, DeckLinkFrames,
                         ::testing::ValuesIn(kFrameCases));

using DeckLinkDisplay = DeckLinkOutputFixture;

TEST_F(DeckLinkDisplay, Code10ExchangesTheFirstAndThirdByte) {
    unsigned char pixel[] = {0x11, 0x22, 0x33, 0x44};
    QV_XIImage_Internal image(pixel, 1, 1, 4, "pixel", true, 10, 1.0, 1.0,
                              false, false);
    EXPECT_EQ(video->Display(&image), 0);
    ASSERT_EQ(output.displayed.size(), 1u);
    EXPECT_THAT(output.displayed[0]->bytes,
                ElementsAre(0x33, 0x22, 0x11, 0x44));
}

TEST_F(DeckLinkDisplay, ImageWithoutMemoryIsShownAsABlackFrame) {
    QV_XIImage_Internal image(nullptr, 3, 2, 12, "empty", true, 0, 1.0, 1.0,
                              false, false);
    // Makes the frame rows 12 + 4 = 16 bytes, so two rows are 32 bytes. All of them must be zero,
    // padding included, unlike a copied image, which leaves the padding alone.
    output.extraFrameRowBytes = 4;
    EXPECT_EQ(video->Display(&image), 0);
    ASSERT_EQ(output.displayed.size(), 1u);
    EXPECT_EQ(output.displayed[0]->bytes, std::vector<unsigned char>(32, 0));
}

TEST_F(DeckLinkDisplay, FrameWithoutPixelAddressIsNotShown) {
    // A failed result counts even when an address was given, and success without an address
    // answers -1.
    const struct {
        bool givesAddress;
        qvcom::HRESULT getBytesResult;
        int32_t answer;
    } cases[] = {{false, qvcom::E_FAIL, qvcom::E_FAIL},
                 {true, qvcom::E_FAIL, qvcom::E_FAIL},
                 {false, qvcom::S_OK, -1}};
    TestImage image(0, 3, 2, 12);
    QV_XIImage_Internal withoutMemory(nullptr, 3, 2, 12, "empty", true, 0, 1.0,
                                      1.0, false, false);
    for (const auto& c : cases) {
        output.framesGiveAddress = c.givesAddress;
        output.getBytesResult = c.getBytesResult;
        EXPECT_EQ(video->Display(&image.image), c.answer);
        // An image without memory is filled with black instead of copied, which needs the frame's
        // address just as much.
        EXPECT_EQ(video->Display(&withoutMemory), c.answer);
        EXPECT_EQ(output.frames.back()->References(), 0);
    }
    EXPECT_THAT(output.displayed, IsEmpty());
}

TEST_F(DeckLinkDisplay, Failures) {
    TestImage image(0, 3, 2, 12);
    EXPECT_EQ(video->Display(nullptr), -1);

    output.createFrameResult = qvcom::E_OUTOFMEMORY;
    EXPECT_EQ(video->Display(&image.image), qvcom::E_OUTOFMEMORY);
    output.createFrameResult = qvcom::S_OK;
    // Creation now reports success but gives no frame, so there is no failure code to pass on and
    // the answer is -1.
    output.handsOutFrame = false;
    EXPECT_EQ(video->Display(&image.image), -1);
    EXPECT_THAT(output.displayed, IsEmpty());

    output.handsOutFrame = true;
    output.displayResult = qvcom::E_FAIL;
    EXPECT_EQ(video->Display(&image.image), qvcom::E_FAIL);
    // The fake records the frame even though it reports a failure, which lets the test check that
    // the reference was dropped on this path as well.
    ASSERT_EQ(output.displayed.size(), 1u);
    EXPECT_EQ(output.displayed[0]->References(), 0);
}

}  // namespace
