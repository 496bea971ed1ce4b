#ifndef NTV2_FORMAT_FAMILY_H
#define NTV2_FORMAT_FAMILY_H

#include <cstdint>

#include "NTV2VideoFormat.h"

// Groups of video formats that a device runs or does not run as a whole.
// The device table gives each model a set of these bits.
enum NTV2FormatFamily : uint32_t {
    kFamilyNone = 0,
    kFamilySD = 1u << 0,         // 525 and 625 lines
    kFamilyHD = 1u << 1,         // 1080i, 1080psf, 1080p to 30, 720p
    kFamilyHD3G = 1u << 2,       // 1080p at 50 to 60
    kFamily2K1080 = 1u << 3,     // 2048 x 1080 to 30
    kFamily2K1080HFR = 1u << 4,  // 2048 x 1080 at 47.95 to 60, level A
    kFamily2K1080B = 1u << 5,    // 2048 x 1080 at 47.95 to 60, level B
    kFamily2K = 1u << 6,         // 2048 x 1556
    kFamilyQuad = 1u << 7,       // four-quadrant formats to 30
    kFamilyQuadHFR = 1u << 8     // four-quadrant formats above 30
};

// The family of the format; kFamilyNone for numbers that name no format.
NTV2FormatFamily NTV2GetFormatFamily(NTV2VideoFormat format);

#endif
