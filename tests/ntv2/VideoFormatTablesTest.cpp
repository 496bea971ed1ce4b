#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "NTV2FormatDescriptor.h"
#include "NTV2VideoFormats.h"

namespace {

NTV2VideoFormat Format(int number) {
    return static_cast<NTV2VideoFormat>(number);
}

bool NamesNoFormat(int number) {
    return number == 0 || number == 31 || (number >= 38 && number <= 63) ||
           (number >= 69 && number <= 79);
}

struct Raster {
    const char* prefix;
    ULWord width;
    ULWord height;
};

// The raster a format name announces, by its leading text.
Raster RasterOfName(const std::string& name) {
    static const Raster kRasters[] = {
        {"4x1920x1080", 3840, 2160}, {"4x2048x1080", 4096, 2160},
        {"2048x1080", 2048, 1080},   {"2048x1556", 2048, 1556},
        {"1080", 1920, 1080},        {"720p", 1280, 720},
        {"525", 720, 486},           {"625", 720, 576}};
    for (const Raster& raster : kRasters) {
        if (name.compare(0, std::string(raster.prefix).size(), raster.prefix) ==
            0)
            return raster;
    }
    return {"", 0, 0};
}

double FramesPerSecond(NTV2FrameRate rate) {
    static const double kRates[NTV2_NUM_FRAMERATES] = {
        0,          60, 60 / 1.001, 30,         30 / 1.001, 25,          24,
        24 / 1.001, 50, 48,         48 / 1.001, 120,        120 / 1.001, 15,
        15 / 1.001, 19, 19 / 1.001, 18,         18 / 1.001};
    return rate < NTV2_NUM_FRAMERATES ? kRates[rate] : 0;
}

// The frame rate a name announces: its trailing number, halved for
// interlaced formats, which are named after their field rate.
double RateOfName(const std::string& name) {
    const double named = std::atof(name.c_str() + name.rfind(' ') + 1);
    const bool interlaced = name.find("i ") != std::string::npos;
    return interlaced ? named / 2 : named;
}

TEST(VideoFormatTable, NamesAreEmptyExactlyForNumbersWithoutFormat) {
    for (int number = 0; number < NTV2_MAX_NUM_VIDEO_FORMATS; ++number)
        EXPECT_EQ(NamesNoFormat(number),
                  std::string(NTV2VideoFormatStrings[number]).empty())
            << number;
    EXPECT_STREQ(NTV2VideoFormatStrings[17], "720p 50");
    EXPECT_STREQ(NTV2VideoFormatStrings[32], "525i 59.94");
    EXPECT_STREQ(NTV2VideoFormatStrings[109], "4x2048x1080p 120.00");
    EXPECT_STREQ(NTV2VideoFormatStrings[121], "2048x1080p 47.95b");
}

TEST(VideoFormatTable, GeometryAndRateAgreeWithTheNames) {
    for (int number = 1; number < 117; ++number) {
        const std::string name = NTV2VideoFormatStrings[number];
        if (name.empty())
            continue;
        const Raster raster = RasterOfName(name);
        EXPECT_EQ(GetDisplayWidth(Format(number)), raster.width) << name;
        EXPECT_EQ(GetDisplayHeight(Format(number)), raster.height) << name;
        EXPECT_NEAR(
            FramesPerSecond(GetNTV2FrameRateFromVideoFormat(Format(number))),
            RateOfName(name), 0.01)
            << name;
    }
}

TEST(VideoFormatTable, RateNumbersOfSelectedFormats) {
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
    for (int number : {0, 31, 122, -1, 0x7FFFFFFF}) {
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
        const NTV2FormatDescriptor argb(standard, NTV2_FBF_ARGB, false, false,
                                        false);
        EXPECT_EQ(argb.numPixels, GetDisplayWidth(Format(number))) << number;
        EXPECT_EQ(argb.numLines, GetDisplayHeight(Format(number))) << number;
        EXPECT_EQ(argb.linePitch, argb.numPixels) << number;
        const NTV2FormatDescriptor ycbcr(standard, NTV2_FBF_8BIT_YCBCR);
        EXPECT_EQ(ycbcr.linePitch * 2, ycbcr.numPixels) << number;
    }
}

TEST(FormatDescriptor, UndescribedInputsGiveAnEmptyDescriptor) {
    const NTV2FormatDescriptor kCases[] = {
        NTV2FormatDescriptor(NTV2_STANDARD_INVALID, NTV2_FBF_ARGB),
        NTV2FormatDescriptor(static_cast<NTV2Standard>(0xFFFFFFFF),
                             NTV2_FBF_ARGB),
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
