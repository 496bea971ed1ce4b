/*
 * Checks the tables that map a video format number to its size, frame rate and standard, and the
 * frame buffer descriptor built from a standard and a pixel format. Selected formats are compared
 * with literal values. Over the whole range of numbers, the size found through the standard and
 * its descriptor has to agree with the size found directly from the format.
 */
#include <gtest/gtest.h>

#include "ntv2formatdescriptor.h"
#include "ntv2utils.h"

namespace {

// The cast lets the tests pass numbers that have no enumerator.
NTV2VideoFormat Format(int number) {
    return static_cast<NTV2VideoFormat>(number);
}

// Lists the gaps in the numbering: 37 is a format, 38 to 63 are not, and 64 to 68 are again. A
// format added within a gap has to be taken out here, or the descriptor test fails on it.
bool NamesNoFormat(int number) {
    return number == 0 || number == 31 || (number >= 38 && number <= 63) ||
           (number >= 69 && number <= 79) || number >= 122;
}

TEST(VideoFormatTable, RateNumbersOfSelectedFormats) {
    // Formats 117 to 121 share one size, so the rate alone tells them apart.
    const struct {
        int format;
        ULWord width;
        ULWord height;
        NTV2FrameRate rate;
    } kCases[] = {{1, 1920, 1080, NTV2_FRAMERATE_2500},
                  {32, 720, 486, NTV2_FRAMERATE_2997},
                  {117, 2048, 1080, NTV2_FRAMERATE_4795},
                  {118, 2048, 1080, NTV2_FRAMERATE_4800},
                  {119, 2048, 1080, NTV2_FRAMERATE_5000},
                  {120, 2048, 1080, NTV2_FRAMERATE_5994},
                  {121, 2048, 1080, NTV2_FRAMERATE_6000}};
    for (const auto& c : kCases) {
        EXPECT_EQ(GetDisplayWidth(Format(c.format)), c.width) << c.format;
        EXPECT_EQ(GetDisplayHeight(Format(c.format)), c.height) << c.format;
        EXPECT_EQ(GetNTV2FrameRateFromVideoFormat(Format(c.format)), c.rate)
            << c.format;
    }
}

TEST(VideoFormatTable, NumbersOutsideTheTableNameNothing) {
    // 0 and 31 are gaps within the table, 122 is the first number after its last format, and the
    // other two lie far beyond.
    for (int number : {0, 31, 122, 414, 511}) {
        EXPECT_EQ(GetDisplayWidth(Format(number)), 0u) << number;
        EXPECT_EQ(GetDisplayHeight(Format(number)), 0u) << number;
        EXPECT_EQ(GetNTV2FrameRateFromVideoFormat(Format(number)),
                  NTV2_FRAMERATE_UNKNOWN);
        EXPECT_EQ(GetNTV2StandardFromVideoFormat(Format(number)),
                  NTV2_STANDARD_INVALID);
    }
}

TEST(FormatDescriptor, ArgbFrameOfEveryFormatsStandardHasItsDisplaySize) {
    for (int number = 0; number < NTV2_MAX_NUM_VIDEO_FORMATS; ++number) {
        const NTV2Standard standard =
            GetNTV2StandardFromVideoFormat(Format(number));
        if (NamesNoFormat(number)) {
            EXPECT_EQ(standard, NTV2_STANDARD_INVALID) << number;
            continue;
        }
        const NTV2FormatDescriptor argb(standard, NTV2_FBF_ARGB);
        EXPECT_EQ(argb.numPixels, GetDisplayWidth(Format(number))) << number;
        EXPECT_EQ(argb.numLines, GetDisplayHeight(Format(number))) << number;
        // The pitch counts 32-bit words. An ARGB pixel fills one word, so 1920 pixels give 1920,
        // while 8-bit YCbCr packs two pixels into a word and gives 960.
        EXPECT_EQ(argb.linePitch, argb.numPixels) << number;
        const NTV2FormatDescriptor ycbcr(standard, NTV2_FBF_8BIT_YCBCR);
        EXPECT_EQ(ycbcr.linePitch * 2, ycbcr.numPixels) << number;
    }
}

TEST(FormatDescriptor, UndescribedInputsGiveAnEmptyDescriptor) {
    // Each entry spoils one argument and keeps the other valid: the standard in the first two, the
    // pixel format in the last two.
    const NTV2FormatDescriptor kCases[] = {
        NTV2FormatDescriptor(NTV2_STANDARD_INVALID, NTV2_FBF_ARGB),
        NTV2FormatDescriptor(static_cast<NTV2Standard>(15), NTV2_FBF_ARGB),
        NTV2FormatDescriptor(NTV2_STANDARD_1080, NTV2_FBF_INVALID),
        NTV2FormatDescriptor(NTV2_STANDARD_1080,
                             static_cast<NTV2FrameBufferFormat>(17))};
    for (const NTV2FormatDescriptor& descriptor : kCases) {
        EXPECT_FALSE(descriptor.IsValid());
        EXPECT_EQ(descriptor.numLines, 0u);
        EXPECT_EQ(descriptor.numPixels, 0u);
        EXPECT_EQ(descriptor.linePitch, 0u);
    }
}

}  // namespace
