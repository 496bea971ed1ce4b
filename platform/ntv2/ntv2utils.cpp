/*
 * Answers questions about a video format from one constant table indexed by the format number. Two
 * private templates do the work: AttributeField reads one column of the table, and RasterField
 * takes the standard found there to NTV2GetStandardRaster and reads one field of the raster. The
 * public functions differ in the field they pick and in the value they give for a number that
 * names no format. Width, height and frame geometry therefore follow from the standard alone,
 * while frame rate, standard and family come from the format's own row. The table is never
 * changed, so the calls may come in any order.
 */
#include "ntv2utils.h"

#include <cstddef>
#include <iterator>

#include "NTV2FormatFamily.h"
#include "NTV2Standards.h"

namespace {

// One row of the table. The family is stored because it does not follow from the other two fields:
// rows 114 and 119 both hold 2Kx1080p at NTV2_FRAMERATE_5000, yet one is kFamily2K1080HFR and the
// other kFamily2K1080B. The three fields together do not identify a format either, since rows 18
// and 23 are equal. Position is the only link between a row and its format, so a row inserted or
// removed in the middle would shift all later formats. That is why numbers without a format, such
// as 31, still need a row.
struct FormatAttributes {
    // Also the key to the raster, so a wrong standard would change width, height and geometry as
    // well. NTV2_STANDARD_INVALID fills rows 0, 31, 38 to 63 and 69 to 79.
    NTV2Standard standard;
    // Kept apart from the standard because one standard runs at several rates: rows 11 and 12 are
    // both 1080p and differ in this field alone.
    NTV2FrameRate frameRate;
    // Can depend on the rate as well as the raster: 1080p is kFamilyHD in rows 8 to 12, up to
    // NTV2_FRAMERATE_3000, and kFamilyHD3G in rows 18 to 20, from NTV2_FRAMERATE_5000.
    NTV2FormatFamily family;
};

// Indexed by video-format number.
constexpr FormatAttributes kFormats[] = {
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 0
    {NTV2_STANDARD_1080, NTV2_FRAMERATE_2500, kFamilyHD},              // 1
    {NTV2_STANDARD_1080, NTV2_FRAMERATE_2997, kFamilyHD},              // 2
    {NTV2_STANDARD_1080, NTV2_FRAMERATE_3000, kFamilyHD},              // 3
    {NTV2_STANDARD_720, NTV2_FRAMERATE_5994, kFamilyHD},               // 4
    {NTV2_STANDARD_720, NTV2_FRAMERATE_6000, kFamilyHD},               // 5
    {NTV2_STANDARD_1080, NTV2_FRAMERATE_2398, kFamilyHD},              // 6
    {NTV2_STANDARD_1080, NTV2_FRAMERATE_2400, kFamilyHD},              // 7
    {NTV2_STANDARD_1080p, NTV2_FRAMERATE_2997, kFamilyHD},             // 8
    {NTV2_STANDARD_1080p, NTV2_FRAMERATE_3000, kFamilyHD},             // 9
    {NTV2_STANDARD_1080p, NTV2_FRAMERATE_2500, kFamilyHD},             // 10
    {NTV2_STANDARD_1080p, NTV2_FRAMERATE_2398, kFamilyHD},             // 11
    {NTV2_STANDARD_1080p, NTV2_FRAMERATE_2400, kFamilyHD},             // 12
    {NTV2_STANDARD_2Kx1080p, NTV2_FRAMERATE_2398, kFamily2K1080},      // 13
    {NTV2_STANDARD_2Kx1080p, NTV2_FRAMERATE_2400, kFamily2K1080},      // 14
    {NTV2_STANDARD_2Kx1080i, NTV2_FRAMERATE_2398, kFamily2K1080},      // 15
    {NTV2_STANDARD_2Kx1080i, NTV2_FRAMERATE_2400, kFamily2K1080},      // 16
    {NTV2_STANDARD_720, NTV2_FRAMERATE_5000, kFamilyHD},               // 17
    {NTV2_STANDARD_1080p, NTV2_FRAMERATE_5000, kFamilyHD3G},           // 18
    {NTV2_STANDARD_1080p, NTV2_FRAMERATE_5994, kFamilyHD3G},           // 19
    {NTV2_STANDARD_1080p, NTV2_FRAMERATE_6000, kFamilyHD3G},           // 20
    {NTV2_STANDARD_720, NTV2_FRAMERATE_2398, kFamilyHD},               // 21
    {NTV2_STANDARD_720, NTV2_FRAMERATE_2500, kFamilyHD},               // 22
    {NTV2_STANDARD_1080p, NTV2_FRAMERATE_5000, kFamilyHD3G},           // 23
    {NTV2_STANDARD_1080p, NTV2_FRAMERATE_5994, kFamilyHD3G},           // 24
    {NTV2_STANDARD_1080p, NTV2_FRAMERATE_6000, kFamilyHD3G},           // 25
    {NTV2_STANDARD_2Kx1080p, NTV2_FRAMERATE_2500, kFamily2K1080},      // 26
    {NTV2_STANDARD_2Kx1080i, NTV2_FRAMERATE_2500, kFamily2K1080},      // 27
    {NTV2_STANDARD_1080, NTV2_FRAMERATE_2500, kFamilyHD},              // 28
    {NTV2_STANDARD_1080, NTV2_FRAMERATE_2997, kFamilyHD},              // 29
    {NTV2_STANDARD_1080, NTV2_FRAMERATE_3000, kFamilyHD},              // 30
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 31
    {NTV2_STANDARD_525, NTV2_FRAMERATE_2997, kFamilySD},               // 32
    {NTV2_STANDARD_625, NTV2_FRAMERATE_2500, kFamilySD},               // 33
    {NTV2_STANDARD_525, NTV2_FRAMERATE_2398, kFamilySD},               // 34
    {NTV2_STANDARD_525, NTV2_FRAMERATE_2400, kFamilySD},               // 35
    {NTV2_STANDARD_525, NTV2_FRAMERATE_2997, kFamilySD},               // 36
    {NTV2_STANDARD_625, NTV2_FRAMERATE_2500, kFamilySD},               // 37
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 38
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 39
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 40
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 41
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 42
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 43
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 44
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 45
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 46
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 47
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 48
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 49
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 50
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 51
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 52
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 53
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 54
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 55
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 56
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 57
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 58
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 59
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 60
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 61
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 62
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 63
    {NTV2_STANDARD_2K, NTV2_FRAMERATE_1498, kFamily2K},                // 64
    {NTV2_STANDARD_2K, NTV2_FRAMERATE_1500, kFamily2K},                // 65
    {NTV2_STANDARD_2K, NTV2_FRAMERATE_2398, kFamily2K},                // 66
    {NTV2_STANDARD_2K, NTV2_FRAMERATE_2400, kFamily2K},                // 67
    {NTV2_STANDARD_2K, NTV2_FRAMERATE_2500, kFamily2K},                // 68
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 69
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 70
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 71
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 72
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 73
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 74
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 75
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 76
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 77
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 78
    {NTV2_STANDARD_INVALID, NTV2_FRAMERATE_UNKNOWN, kFamilyNone},      // 79
    {NTV2_STANDARD_3840x2160p, NTV2_FRAMERATE_2398, kFamilyQuad},      // 80
    {NTV2_STANDARD_3840x2160p, NTV2_FRAMERATE_2400, kFamilyQuad},      // 81
    {NTV2_STANDARD_3840x2160p, NTV2_FRAMERATE_2500, kFamilyQuad},      // 82
    {NTV2_STANDARD_3840x2160p, NTV2_FRAMERATE_2398, kFamilyQuad},      // 83
    {NTV2_STANDARD_3840x2160p, NTV2_FRAMERATE_2400, kFamilyQuad},      // 84
    {NTV2_STANDARD_3840x2160p, NTV2_FRAMERATE_2500, kFamilyQuad},      // 85
    {NTV2_STANDARD_4096x2160p, NTV2_FRAMERATE_2398, kFamilyQuad},      // 86
    {NTV2_STANDARD_4096x2160p, NTV2_FRAMERATE_2400, kFamilyQuad},      // 87
    {NTV2_STANDARD_4096x2160p, NTV2_FRAMERATE_2500, kFamilyQuad},      // 88
    {NTV2_STANDARD_4096x2160p, NTV2_FRAMERATE_2398, kFamilyQuad},      // 89
    {NTV2_STANDARD_4096x2160p, NTV2_FRAMERATE_2400, kFamilyQuad},      // 90
    {NTV2_STANDARD_4096x2160p, NTV2_FRAMERATE_2500, kFamilyQuad},      // 91
    {NTV2_STANDARD_3840x2160p, NTV2_FRAMERATE_2997, kFamilyQuad},      // 92
    {NTV2_STANDARD_3840x2160p, NTV2_FRAMERATE_3000, kFamilyQuad},      // 93
    {NTV2_STANDARD_3840x2160p, NTV2_FRAMERATE_2997, kFamilyQuad},      // 94
    {NTV2_STANDARD_3840x2160p, NTV2_FRAMERATE_3000, kFamilyQuad},      // 95
    {NTV2_STANDARD_4096x2160p, NTV2_FRAMERATE_2997, kFamilyQuad},      // 96
    {NTV2_STANDARD_4096x2160p, NTV2_FRAMERATE_3000, kFamilyQuad},      // 97
    {NTV2_STANDARD_4096x2160p, NTV2_FRAMERATE_2997, kFamilyQuad},      // 98
    {NTV2_STANDARD_4096x2160p, NTV2_FRAMERATE_3000, kFamilyQuad},      // 99
    {NTV2_STANDARD_3840x2160p, NTV2_FRAMERATE_5000, kFamilyQuadHFR},   // 100
    {NTV2_STANDARD_3840x2160p, NTV2_FRAMERATE_5994, kFamilyQuadHFR},   // 101
    {NTV2_STANDARD_3840x2160p, NTV2_FRAMERATE_6000, kFamilyQuadHFR},   // 102
    {NTV2_STANDARD_4096x2160p, NTV2_FRAMERATE_5000, kFamilyQuadHFR},   // 103
    {NTV2_STANDARD_4096x2160p, NTV2_FRAMERATE_5994, kFamilyQuadHFR},   // 104
    {NTV2_STANDARD_4096x2160p, NTV2_FRAMERATE_6000, kFamilyQuadHFR},   // 105
    {NTV2_STANDARD_4096x2160p, NTV2_FRAMERATE_4795, kFamilyQuadHFR},   // 106
    {NTV2_STANDARD_4096x2160p, NTV2_FRAMERATE_4800, kFamilyQuadHFR},   // 107
    {NTV2_STANDARD_4096x2160p, NTV2_FRAMERATE_11988, kFamilyQuadHFR},  // 108
    {NTV2_STANDARD_4096x2160p, NTV2_FRAMERATE_12000, kFamilyQuadHFR},  // 109
    {NTV2_STANDARD_2Kx1080p, NTV2_FRAMERATE_6000, kFamily2K1080HFR},   // 110
    {NTV2_STANDARD_2Kx1080p, NTV2_FRAMERATE_5994, kFamily2K1080HFR},   // 111
    {NTV2_STANDARD_2Kx1080p, NTV2_FRAMERATE_2997, kFamily2K1080},      // 112
    {NTV2_STANDARD_2Kx1080p, NTV2_FRAMERATE_3000, kFamily2K1080},      // 113
    {NTV2_STANDARD_2Kx1080p, NTV2_FRAMERATE_5000, kFamily2K1080HFR},   // 114
    {NTV2_STANDARD_2Kx1080p, NTV2_FRAMERATE_4795, kFamily2K1080HFR},   // 115
    {NTV2_STANDARD_2Kx1080p, NTV2_FRAMERATE_4800, kFamily2K1080HFR},   // 116
    {NTV2_STANDARD_2Kx1080p, NTV2_FRAMERATE_4795, kFamily2K1080B},     // 117
    {NTV2_STANDARD_2Kx1080p, NTV2_FRAMERATE_4800, kFamily2K1080B},     // 118
    {NTV2_STANDARD_2Kx1080p, NTV2_FRAMERATE_5000, kFamily2K1080B},     // 119
    {NTV2_STANDARD_2Kx1080p, NTV2_FRAMERATE_5994, kFamily2K1080B},     // 120
    {NTV2_STANDARD_2Kx1080p, NTV2_FRAMERATE_6000, kFamily2K1080B},     // 121
};

// A field of the format's attributes; `absent` for numbers outside the
// table.
template <typename T>
T AttributeField(NTV2VideoFormat format, T FormatAttributes::*field, T absent) {
    // The cast to an unsigned type lets one comparison cover both ends, as a negative number would
    // become a huge one. The table has 122 rows, so 121 is the last number that passes and 122
    // answers `absent`. The bound follows the table when rows are added at its end.
    if (static_cast<std::size_t>(format) >= std::size(kFormats))
        return absent;
    // The member pointer selects the column. A gap row answers with its own values, which equal
    // the `absent` values the callers below pass, so 31 (a gap) and 500 (past the end) give the
    // same answer. A new caller should keep the two alike.
    return kFormats[format].*field;
}

// A field of the raster of the format's standard; `absent` for numbers that
// name no format.
template <typename T>
T RasterField(NTV2VideoFormat format, T NTV2StandardRaster::*field, T absent) {
    // Two lookups in a row: format 4 gives NTV2_STANDARD_720 from the table, and that standard
    // gives the raster. Gap rows and numbers past the table both arrive here as
    // NTV2_STANDARD_INVALID, so no range check is needed in this function. The standard lookup is
    // defined further down and is known here through its declaration in ntv2utils.h.
    const NTV2StandardRaster* raster =
        NTV2GetStandardRaster(GetNTV2StandardFromVideoFormat(format));
    // The null test has to come before the member pointer is applied. It catches any standard for
    // which no raster is found, whatever the format number was.
    return raster != nullptr ? raster->*field : absent;
}

}  // namespace

// Formats of one standard share a width whatever their rate, as 80 and 101 do with 3840x2160p.
ULWord GetDisplayWidth(NTV2VideoFormat format) {
    // T is deduced from the field and from the fallback, and both must agree. A plain 0 would be
    // an int and would not compile beside a ULWord field, hence ULWord{0}.
    return RasterField(format, &NTV2StandardRaster::width, ULWord{0});
}

// Counts the picture lines alone. The raster keeps the VANC lines in fields of their own, which
// NTV2FormatDescriptor adds to this same height for the tall modes.
ULWord GetDisplayHeight(NTV2VideoFormat format) {
    return RasterField(format, &NTV2StandardRaster::height, ULWord{0});
}

// Takes no VANC mode, so the answer is the one geometry stored with the standard's raster, and a
// frame with tall VANC is not reflected in it.
NTV2FrameGeometry GetNTV2FrameGeometryFromVideoFormat(NTV2VideoFormat format) {
    return RasterField(format, &NTV2StandardRaster::geometry, NTV2_FG_INVALID);
}

// Reads the format's row and not the raster, because the standard does not fix the rate: formats 4
// and 17 are both NTV2_STANDARD_720 but answer NTV2_FRAMERATE_5994 and NTV2_FRAMERATE_5000.
NTV2FrameRate GetNTV2FrameRateFromVideoFormat(NTV2VideoFormat format) {
    return AttributeField(format, &FormatAttributes::frameRate,
                          NTV2_FRAMERATE_UNKNOWN);
}

// RasterField builds on this function, so the width, height and geometry lookups change with it.
// They rely on NTV2_STANDARD_INVALID having no raster to reach their own fallback values.
NTV2Standard GetNTV2StandardFromVideoFormat(NTV2VideoFormat format) {
    return AttributeField(format, &FormatAttributes::standard,
                          NTV2_STANDARD_INVALID);
}

// Format 9 gives kFamilyHD and format 20 kFamilyHD3G although both are 1080p, and a gap such as 70
// gives kFamilyNone.
NTV2FormatFamily NTV2GetFormatFamily(NTV2VideoFormat format) {
    return AttributeField(format, &FormatAttributes::family, kFamilyNone);
}
