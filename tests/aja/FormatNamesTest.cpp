// The backend's mode names against the SDK's format tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "AJA_FormatNames.h"
#include "AJA_FrameRates.h"
#include "ntv2utils.h"

namespace {

NTV2VideoFormat Format(int number) {
    return static_cast<NTV2VideoFormat>(number);
}

struct Raster {
    const char* prefix;
    ULWord width;
    ULWord height;
};

// The raster a format name announces, by its leading text.
Raster RasterOfName(const std::string& name) {
    // The match is anchored at the start of the name, so "2048x1080p" cannot fall into the "1080"
    // entry. The "4x" entries double both sides of the raster they spell out: "4x1920x1080" means
    // 3840 by 2160.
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

// The frame rate a name announces: its trailing number, halved for
// interlaced formats, which are named after their field rate.
double RateOfName(const std::string& name) {
    // atof stops at the first character that is no part of a number, so "2048x1080p 47.95b" gives
    // 47.95.
    const double named = std::atof(name.c_str() + name.rfind(' ') + 1);
    // The space after the "i" ties the test to the scan letter before the rate; "525i 59.94" is
    // halved to 29.97.
    const bool interlaced = name.find("i ") != std::string::npos;
    return interlaced ? named / 2 : named;
}

TEST(FormatNames, NamesAreEmptyExactlyForNumbersWithoutFormat) {
    for (int number = 0; number < kAJAFormatCount; ++number)
        EXPECT_EQ(GetDisplayWidth(Format(number)) == 0,
                  std::string(AJA_FormatName(number)).empty())
            << number;
    // The loop compares only emptiness, so these four lines pin the spelling itself.
    EXPECT_STREQ(AJA_FormatName(17), "720p 50");
    EXPECT_STREQ(AJA_FormatName(32), "525i 59.94");
    EXPECT_STREQ(AJA_FormatName(109), "4x2048x1080p 120.00");
    EXPECT_STREQ(AJA_FormatName(121), "2048x1080p 47.95b");
}

TEST(FormatNames, GeometryAndRateAgreeWithTheNames) {
    for (int number = 1; number < 117; ++number) {
        const std::string name = AJA_FormatName(number);
        if (name.empty())
            continue;
        const Raster raster = RasterOfName(name);
        EXPECT_EQ(GetDisplayWidth(Format(number)), raster.width) << name;
        EXPECT_EQ(GetDisplayHeight(Format(number)), raster.height) << name;
        // Names carry two decimals, so 24000/1001, about 23.976, is named 23.98. A tolerance of
        // 0.01 absorbs that rounding and still tells 23.98 from 24.00.
        EXPECT_NEAR(AJA_FramesPerSecond(
                        GetNTV2FrameRateFromVideoFormat(Format(number))),
                    RateOfName(name), 0.01)
            << name;
    }
}

}  // namespace
