// Frames that reach the card.
#include <gmock/gmock.h>

#include <ostream>
#include <vector>

#include "AjaTestSupport.h"

namespace {

using ntv2sim::SimBoard;

// "525i 59.94": 486 lines of 720 pixels.
constexpr int32_t kLines = 486;
constexpr int32_t kPixels = 720;
constexpr int32_t kLineBytes = 4 * kPixels;
// 2880 bytes per line times 486 lines is 1,399,680 bytes.
constexpr ULWord kFrameBytes = kLineBytes * kLines;

std::vector<uint8_t> ExpectedFrame(TestImage& test, const ByteOrder& order) {
    return ExpectedArgbFrame(test, order, kPixels, kLines);
}

// Each test starts with the card already connected in "525i 59.94", so the transfers a test sees
// come from its own calls. The raster constants above hold only for this mode; tests that need
// another mode or model derive from AjaTest directly.
class FrameOutputTest : public AjaTest {
protected:
    FrameOutputTest() : board(Connected(DEVICE_ID_KONA4, "525i 59.94")) {}

    // The bytes of the only transfer since the connect.
    std::vector<uint8_t> TransferredFrame() {
        // ASSERT macros cannot be used in a function that returns a value, so the count is checked
        // with EXPECT and the empty case is handled separately; back() on an empty vector would be
        // undefined behaviour.
        EXPECT_EQ(board.Transfers().size(), 1u);
        if (board.Transfers().empty())
            return {};
        return board.Transfers().back().bytes;
    }

    SimBoard& board;
};

struct PixelCodeCase {
    int32_t pixelCode;
    int32_t bytesPerPixel;
    ByteOrder order;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// type. Without it a failing case would be reported as a dump of the struct's bytes.
void PrintTo(const PixelCodeCase& code, std::ostream* out) {
    *out << "pixel code " << code.pixelCode;
}

class PixelCodeTest : public FrameOutputTest,
                      public ::testing::WithParamInterface<PixelCodeCase> {};

// Rows are packed without padding: 19 pixels take 76 bytes at four bytes per pixel and 304 bytes
// for code 12. A result of -1 from FirstDifference means that the two frames are equal.
TEST_P(PixelCodeTest, PixelBytesFollowTheCodesOrder) {
    const PixelCodeCase& code = GetParam();
    TestImage test(code.pixelCode, 19, 2, 19 * code.bytesPerPixel);
    EXPECT_EQ(device->Display(&test.image), 0);
    EXPECT_EQ(
        FirstDifference(TransferredFrame(), ExpectedFrame(test, code.order)),
        -1);
}

// Code 12 rows hold 16 bytes per pixel, of which the first four per pixel
// are read; every code other than 0 and 10 is reversed.
INSTANTIATE_TEST_SUITE_P(Codes, PixelCodeTest,
                         ::testing::Values(PixelCodeCase{0, 4, kCopied},
                                           PixelCodeCase{1, 4, kReversed},
                                           PixelCodeCase{10, 4, kLastByteFirst},
                                           PixelCodeCase{12, 16, kReversed},
                                           PixelCodeCase{7, 4, kReversed}));

struct GeometryCase {
    const char* situation;
    int32_t pixelCode;
    int32_t width;
    int32_t height;
    // Distance from one row to the next. It is negative for bottom-up images, and its magnitude
    // may be larger or smaller than the pixels of a row need.
    int32_t rowBytes;
    // True when the image's memory is expected to be transferred as it stands, without a frame
    // being allocated.
    bool direct;
};

void PrintTo(const GeometryCase& geometry, std::ostream* out) {
    *out << geometry.situation;
}

class GeometryTest : public FrameOutputTest,
                     public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(GeometryTest, FrameShowsTheImageClippedAndBlackAroundIt) {
    const GeometryCase& geometry = GetParam();
    TestImage test(geometry.pixelCode, geometry.width, geometry.height,
                   geometry.rowBytes);
    EXPECT_EQ(device->Display(&test.image), 0);
    EXPECT_EQ(
        FirstDifference(
            TransferredFrame(),
            ExpectedFrame(test, geometry.pixelCode == 0 ? kCopied : kReversed)),
        -1);
    // The bytes alone cannot tell the two paths apart, so the allocation count does: a composed
    // frame takes exactly one block, the direct path none.
    EXPECT_EQ(TestFrameMemory::Allocations(), geometry.direct ? 0 : 1);
}

// Only "frame layout" qualifies for the direct path: code 0, 720 by 486, and rows of exactly 2880
// bytes. The two cases after it each change one of these properties, the sign of the row distance
// or the pixel code, and must be composed. The short rows end inside a pixel: 14 bytes hold three
// whole pixels and two bytes more, 23 bytes hold five pixels and three bytes, and 3 bytes hold no
// whole pixel.
INSTANTIATE_TEST_SUITE_P(
    Images, GeometryTest,
    ::testing::Values(
        GeometryCase{"smaller", 1, 5, 3, 20, false},
        GeometryCase{"padded rows", 0, 5, 3, 36, false},
        GeometryCase{"wider", 0, kPixels + 9, 2, 4 * (kPixels + 9), false},
        GeometryCase{"taller", 1, 4, kLines + 5, 16, false},
        GeometryCase{"larger both ways", 0, kPixels + 3, kLines + 2,
                     4 * (kPixels + 3), false},
        GeometryCase{"bottom-up", 1, 6, 4, -24, false},
        GeometryCase{"bottom-up, padded", 0, 6, 4, -32, false},
        GeometryCase{"rows shorter than the width", 0, 8, 3, 14, false},
        GeometryCase{"short rows, bottom-up", 1, 40, 3, -23, false},
        GeometryCase{"rows shorter than a pixel", 1, 8, 3, 3, false},
        GeometryCase{"frame layout", 0, kPixels, kLines, kLineBytes, true},
        GeometryCase{"frame size, bottom-up", 0, kPixels, kLines, -kLineBytes,
                     false},
        GeometryCase{"frame size, reversed", 1, kPixels, kLines, kLineBytes,
                     false}));

// The comparison is with the raw image memory rather than a computed frame, so any conversion or
// reordering on this path would show.
TEST_F(FrameOutputTest, TheDirectPathTransfersTheImagesOwnMemory) {
    TestImage test(0, kPixels, kLines, kLineBytes);
    EXPECT_EQ(device->Display(&test.image), 0);
    EXPECT_EQ(TransferredFrame(), test.Memory());
    EXPECT_EQ(TestFrameMemory::Allocations(), 0);
}

struct BlackCase {
    const char* situation;
    bool memory;
    int32_t width;
    int32_t height;
};

void PrintTo(const BlackCase& black, std::ostream* out) {
    *out << black.situation;
}

class BlackFrameTest : public FrameOutputTest,
                       public ::testing::WithParamInterface<BlackCase> {};

// An image without content is not an error: Display answers 0 and still sends a full frame, all
// zero, which replaces whatever the card showed before.
TEST_P(BlackFrameTest, ImagesWithNothingToShowGiveABlackFrame) {
    const BlackCase& black = GetParam();
    TestImage test(0, 4, 4, 16);
    // The image is built by hand because the cases need a null pointer or sizes of zero and below.
    // The 4 by 4 TestImage only lends its memory, which has to outlive this image.
    QV_XIImage_Internal image(black.memory ? test.image.GetRow(0) : nullptr,
                              black.width, black.height, 16, "black", true, 0,
                              1.0, 1.0, false, false);
    EXPECT_EQ(device->Display(&image), 0);
    EXPECT_EQ(TransferredFrame(), std::vector<uint8_t>(kFrameBytes, 0));
}

// The case without memory has the full frame size, so the missing memory is the only reason left
// for a black frame. The others have valid memory and one bad dimension each.
INSTANTIATE_TEST_SUITE_P(
    Images, BlackFrameTest,
    ::testing::Values(BlackCase{"no memory", false, kPixels, kLines},
                      BlackCase{"width 0", true, 0, 4},
                      BlackCase{"negative width", true, -3, 4},
                      BlackCase{"height 0", true, 4, 0},
                      BlackCase{"negative height", true, 4, -2}));

TEST_F(FrameOutputTest, OneSynchronousTransferIntoTheFrameBeingOutput) {
    // A frame number other than 0 shows that the target is read from the register; 0 would also be
    // the result of the fallback tested below.
    board.SetRegister(kRegCh1OutputFrame, 5);
    EXPECT_EQ(device->Display(nullptr), 0);
    ASSERT_EQ(board.Transfers().size(), 1u);
    const ntv2sim::DmaTransferRecord& transfer = board.Transfers()[0];
    EXPECT_EQ(transfer.engine, NTV2_DMA_FIRST_AVAILABLE);
    EXPECT_FALSE(transfer.isRead);
    EXPECT_EQ(transfer.frameNumber, 5u);
    EXPECT_EQ(transfer.offsetBytes, 0u);
    EXPECT_EQ(transfer.byteCount, kFrameBytes);
    EXPECT_TRUE(transfer.synchronous);

    // When the register cannot be read, the frame still goes out, to frame 0, and Display reports
    // success. This is the second transfer of the test, hence back() instead of index 0.
    board.FailRegisterRead(kRegCh1OutputFrame);
    EXPECT_EQ(device->Display(nullptr), 0);
    EXPECT_EQ(board.Transfers().back().frameNumber, 0u);
}

TEST_F(FrameOutputTest, AFailedTransferAnswersMinus1) {
    board.FailDma();
    EXPECT_EQ(device->Display(nullptr), -1);
    // The board records the attempt even though it refuses it, so the count is 1 and only the
    // accepted flag tells the difference.
    ASSERT_EQ(board.Transfers().size(), 1u);
    EXPECT_FALSE(board.Transfers()[0].accepted);
}

struct NoFrameCase {
    const char* situation;
    // A plain function pointer is enough because the lambdas below capture nothing; each one works
    // on the board passed to it.
    void (*inject)(SimBoard& board);
};

void PrintTo(const NoFrameCase& noFrame, std::ostream* out) {
    *out << noFrame.situation;
}

class NoFrameTest : public FrameOutputTest,
                    public ::testing::WithParamInterface<NoFrameCase> {};

// The fault is injected after the fixture has connected, so the failure comes from Display and not
// from Connect. The image uses code 1 and is smaller than the frame, which rules out the direct
// path; otherwise the case without frame memory would succeed. The null image has to fail as well,
// since a black frame needs the same raster and memory.
TEST_P(NoFrameTest, NothingIsTransferredAndTheAnswerIsMinus1) {
    GetParam().inject(board);
    TestImage test(1, 8, 8, 32);
    EXPECT_EQ(device->Display(&test.image), -1);
    EXPECT_EQ(device->Display(nullptr), -1);
    EXPECT_TRUE(board.Transfers().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, NoFrameTest,
    ::testing::Values(
        NoFrameCase{
            "standard cannot be read",
            [](SimBoard& board) { board.FailRegisterRead(kVRegStandardCh1); }},
        NoFrameCase{
            "standard names no raster",
            [](SimBoard& board) { board.SetRegister(kVRegStandardCh1, 99); }},
        NoFrameCase{"geometry cannot be read",
                    [](SimBoard& board) {
                        board.FailRegisterRead(kVRegFrameGeometryCh1);
                    }},
        NoFrameCase{"no memory for the frame",
                    [](SimBoard&) { TestFrameMemory::FailAllocations(true); }},
        NoFrameCase{"card does not open",
                    [](SimBoard& board) { board.SetOpens(false); }}));

// Counterpart to the "no memory for the frame" case: with the same allocation failure, an image in
// the frame's own layout still gets through.
TEST_F(FrameOutputTest, TheDirectPathNeedsNoFrameMemory) {
    TestFrameMemory::FailAllocations(true);
    TestImage test(0, kPixels, kLines, kLineBytes);
    EXPECT_EQ(device->Display(&test.image), 0);
    EXPECT_EQ(TransferredFrame(), test.Memory());
}

TEST_F(FrameOutputTest, DestructionLeavesABlackFrame) {
    TestImage test(0, 16, 16, 64);
    ASSERT_EQ(device->Display(&test.image), 0);
    // The destructor sends the second transfer, so the picture does not stay on the output after
    // the object is gone.
    device.reset();
    ASSERT_EQ(board.Transfers().size(), 2u);
    EXPECT_EQ(board.Transfers()[1].bytes, std::vector<uint8_t>(kFrameBytes, 0));
    EXPECT_EQ(board.FrameBytes(0, 0, kFrameBytes),
              std::vector<uint8_t>(kFrameBytes, 0));
}

TEST_F(FrameOutputTest, BlankShowsBlackWhenItCan) {
    EXPECT_EQ(device->Blank(), 0);
    EXPECT_EQ(TransferredFrame(), std::vector<uint8_t>(kFrameBytes, 0));

    // Blank answers 0 even when the card does not open, unlike Display, which answers -1 then. The
    // count staying at 1 shows that no second frame was sent.
    board.SetOpens(false);
    EXPECT_EQ(device->Blank(), 0);
    EXPECT_EQ(board.Transfers().size(), 1u);
}

class UnheldCardTest : public AjaTest {};

TEST_F(UnheldCardTest, DisplayRefusesAndBlankDoesNothing) {
    SimBoard& board = Install(DEVICE_ID_KONA4);
    ASSERT_EQ(OpenDevice(), 0);
    // Counted after OpenDevice, which may open the card itself; from here on a refused Display
    // must not open it again.
    const int opened = board.CardsOpened();
    TestImage test(0, 4, 4, 16);
    // -2 means that this object does not hold the card, while -1 means that it holds the card but
    // could not output the frame.
    EXPECT_EQ(device->Display(&test.image), -2);
    EXPECT_EQ(board.CardsOpened(), opened);
    EXPECT_EQ(device->Blank(), 0);
    EXPECT_TRUE(board.Transfers().empty());
}

class SecondChannelTest : public AjaTest {};

TEST_F(SecondChannelTest, AnUnreadableOutputFrameFallsBackToFrame0) {
    SimBoard& board = Connected(DEVICE_ID_KONA5, "525i 59.94");
    // The two registers hold different non-zero frames, so each wrong source would be
    // recognisable: 2 would mean that the first channel's register was used, 5 that the failed
    // read was ignored.
    board.SetRegister(kRegCh1OutputFrame, 2);
    board.SetRegister(kRegCh2OutputFrame, 5);
    board.FailRegisterRead(kRegCh2OutputFrame);
    EXPECT_EQ(device->Display(nullptr), 0);
    ASSERT_EQ(board.Transfers().size(), 1u);
    EXPECT_EQ(board.Transfers()[0].frameNumber, 0u);
}

struct CardFrameCase {
    NTV2DeviceID deviceID;
    const char* name;
    const char* modeName;
    ULWord frameBytes;
};

void PrintTo(const CardFrameCase& card, std::ostream* out) {
    *out << card.name;
}

class CardFrameTest : public AjaTest,
                      public ::testing::WithParamInterface<CardFrameCase> {};

// The null image leaves the byte count to depend on the card and mode alone. TTap's two bytes per
// pixel give 1920 * 2 * 1080 = 4,147,200 bytes, half of what Corvid needs for the same raster.
TEST_P(CardFrameTest, FrameHasTheCardsRasterAndPixelSize) {
    const CardFrameCase& card = GetParam();
    SimBoard& board = Connected(card.deviceID, card.modeName);
    EXPECT_EQ(device->Display(nullptr), 0);
    ASSERT_EQ(board.Transfers().size(), 1u);
    EXPECT_EQ(board.Transfers()[0].byteCount, card.frameBytes);
}

// Corvid programs channels 1 to 3 and TTap holds YCbCr frame buffers; both
// get a frame of the raster that the card runs.
INSTANTIATE_TEST_SUITE_P(
    Cards, CardFrameTest,
    ::testing::Values(CardFrameCase{DEVICE_ID_CORVID, "Corvid", "1080i 50.00",
                                    1920 * 4 * 1080},
                      CardFrameCase{DEVICE_ID_TTAP, "TTap", "1080i 50.00",
                                    1920 * 2 * 1080},
                      CardFrameCase{DEVICE_ID_KONA4, "Kona4",
                                    "4x2048x1080p 25.00", 4096 * 4 * 2160}));

}  // namespace
