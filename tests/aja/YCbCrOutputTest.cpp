// Frames that reach a card that cannot hold ARGB.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "AjaTestSupport.h"

namespace {

using ntv2sim::SimBoard;

// A standard's raster and the luma weights of red and blue that its
// recommendation gives.
struct Standard {
    // The standard goes into the board's register, and the geometry into its own, so a row needs
    // both to describe one raster.
    NTV2Standard standard;
    NTV2FrameGeometry geometry;
    int32_t pixels;
    int32_t lines;
    double kr;
    double kb;
};

// The two standard-definition rasters take the Rec. 601 weights; the larger ones below take those
// of Rec. 709.
constexpr Standard k525 = {
    NTV2_STANDARD_525, NTV2_FG_720x486, 720, 486, 0.299, 0.114};
constexpr Standard k625 = {
    NTV2_STANDARD_625, NTV2_FG_720x576, 720, 576, 0.299, 0.114};
constexpr Standard k720 = {
    NTV2_STANDARD_720, NTV2_FG_1280x720, 1280, 720, 0.2126, 0.0722};
constexpr Standard k1080 = {
    NTV2_STANDARD_1080, NTV2_FG_1920x1080, 1920, 1080, 0.2126, 0.0722};
constexpr Standard k2048x1080 = {
    NTV2_STANDARD_1080p, NTV2_FG_2048x1080, 2048, 1080, 0.2126, 0.0722};

// The exact Cb, Y, Cr, Y of two pixels that lie as blue, green, red, alpha.
std::array<double, 4> ExactPair(const uint8_t* pair, const Standard& s) {
    // Green's weight is what red and blue leave of 1, so white gives a luma of exactly 1 after the
    // division by 255.
    const auto luma = [&s](const uint8_t* p) {
        return (s.kb * p[0] + (1 - s.kr - s.kb) * p[1] + s.kr * p[2]) / 255;
    };
    // Two neighbouring pixels share one Cb and one Cr, so chroma comes from their means while each
    // pixel keeps its own luma.
    const double meanLuma = (luma(pair) + luma(pair + 4)) / 2;
    const double meanBlue = (pair[0] + pair[4]) / 2.0 / 255;
    const double meanRed = (pair[2] + pair[6]) / 2.0 / 255;
    // Luma spans 16 to 235 and chroma 16 to 240 around 128. A pair of pure blue has a mean luma of
    // kb, so its Cb is 128 + 224 / 2 = 240; a white pair gives 128, 235, 128, 235.
    return {128 + 224 * (meanBlue - meanLuma) / (2 * (1 - s.kb)),
            16 + 219 * luma(pair),
            128 + 224 * (meanRed - meanLuma) / (2 * (1 - s.kr)),
            16 + 219 * luma(pair + 4)};
}

// Random colours; every other row has only the corners of the colour cube.
void FillWithColours(QV_XIImage& image) {
    // The generator keeps its default seed, so a failing byte fails again on the next run.
    std::mt19937 random;
    for (int32_t y = 0; y < image.GetHeight(); ++y) {
        // Row bytes are negative for a bottom-up image, hence the absolute value. Padding behind
        // the pixels is filled too, so reading it as picture would show.
        for (int32_t x = 0; x < std::abs(image.GetRowBytes()); ++x)
            image.GetRow(y)[x] = static_cast<uint8_t>(
                y % 2 == 0 ? random() % 2 * 255 : random() % 256);
    }
}

class YCbCrOutputTest : public AjaTest {
protected:
    // Sets the raster before displaying, then checks the last transfer against the ARGB frame the
    // image should make. A failed check ends only this helper, so a caller's loop goes on to its
    // next case.
    void ExpectPictureOf(TestImage& test, const ByteOrder& order,
                         const Standard& standard) {
        board.SetRegister(kVRegStandardCh1, standard.standard);
        board.SetRegister(kVRegFrameGeometryCh1, standard.geometry);
        FillWithColours(test.image);
        ASSERT_EQ(device->Display(&test.image), 0);

        const std::vector<uint8_t> argb =
            ExpectedArgbFrame(test, order, standard.pixels, standard.lines);
        const std::vector<uint8_t>& frame = board.Transfers().back().bytes;
        ASSERT_EQ(frame.size(), argb.size() / 2);
        // Four output bytes stand for two pixels, which take eight bytes in ARGB: i = 4 reads from
        // argb[8], the third pixel.
        for (std::size_t i = 0; i < frame.size(); i += 4) {
            const std::array<double, 4> exact =
                ExactPair(&argb[2 * i], standard);
            for (std::size_t k = 0; k < 4; ++k) {
                const int value = frame[i + k];
                // Rounding may move a value by 1, but not past the legal range: even bytes are
                // chroma and end at 240, odd ones are luma and end at 235.
                if (std::abs(value - exact[k]) > 1 || value < 16 ||
                    value > (k % 2 == 0 ? 240 : 235))
                    FAIL() << "byte " << i + k << " is " << value << ", not "
                           << exact[k];
            }
        }
    }

    SimBoard& board = Connected(DEVICE_ID_TTAP, "720p 50");
};

TEST_F(YCbCrOutputTest, ColoursFollowTheStandardsRecommendation) {
    for (const Standard& standard : {k525, k625, k720, k1080, k2048x1080}) {
        SCOPED_TRACE(standard.lines);
        TestImage test(0, standard.pixels, 8, 4 * standard.pixels);
        ExpectPictureOf(test, kCopied, standard);
    }
}

TEST_F(YCbCrOutputTest, ThePictureIsWhatAnArgbFrameWouldHold) {
    const struct {
        const char* situation;
        int32_t pixelCode;
        ByteOrder order;
        int32_t width;
        int32_t height;
        // Three rows differ from width times pixel size: -32 is 24 bytes of pixels and 8 of
        // padding, stored bottom-up, and 14 bytes hold only three and a half of 8 pixels.
        int32_t rowBytes;
    } cases[] = {
        {"ARGB frame layout", 0, kCopied, 720, 486, 2880},
        {"odd width", 1, kReversed, 301, 4, 1204},
        {"one pixel", 0, kCopied, 1, 2, 4},
        {"bottom-up, padded", 10, kLastByteFirst, 6, 4, -32},
        {"128-bit pixels", 12, kReversed, 6, 4, 96},
        {"larger both ways", 1, kReversed, 723, 490, 2892},
        {"rows shorter than the width", 0, kCopied, 8, 3, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        TestImage test(c.pixelCode, c.width, c.height, c.rowBytes);
        ExpectPictureOf(test, c.order, k525);
    }
}

TEST_F(YCbCrOutputTest, AnImageWithoutMemoryAndDestructionShowVideoBlack) {
    QV_XIImage_Internal withoutMemory(nullptr, 1280, 720, 5120, "empty", true,
                                      0, 1.0, 1.0, false, false);
    EXPECT_EQ(device->Display(&withoutMemory), 0);
    // Destroying the device sends the second of the two transfers counted below, so it must happen
    // before the count.
    device.reset();

    std::vector<uint8_t> black;
    // A 1280 x 720 frame has 640 pairs in each of its 720 lines, each pair four bytes of neutral
    // chroma and lowest luma.
    for (int pair = 0; pair < 640 * 720; ++pair)
        black.insert(black.end(), {128, 16, 128, 16});
    ASSERT_EQ(board.Transfers().size(), 2u);
    for (const ntv2sim::DmaTransferRecord& transfer : board.Transfers())
        EXPECT_EQ(FirstDifference(transfer.bytes, black), -1);
}

}  // namespace
