/*
 * Looks up a standard's raster in a constant table whose row order must follow the numbering of
 * NTV2Standard.
 */
#include "NTV2Standards.h"

namespace {

// Indexed by NTV2Standard.
constexpr NTV2StandardRaster kRasters[NTV2_NUM_STANDARDS] = {
    {1920, 1080, NTV2_FG_1920x1080, 32, 34},  // NTV2_STANDARD_1080
    {1280, 720, NTV2_FG_1280x720, 20, 26},    // NTV2_STANDARD_720
    {720, 486, NTV2_FG_720x486, 22, 28},      // NTV2_STANDARD_525
    {720, 576, NTV2_FG_720x576, 22, 36},      // NTV2_STANDARD_625
    {1920, 1080, NTV2_FG_1920x1080, 32, 34},  // NTV2_STANDARD_1080p
    {2048, 1556, NTV2_FG_2048x1556, 32, 32},  // NTV2_STANDARD_2K
    {2048, 1080, NTV2_FG_2048x1080, 32, 34},  // NTV2_STANDARD_2Kx1080p
    {2048, 1080, NTV2_FG_2048x1080, 32, 34},  // NTV2_STANDARD_2Kx1080i
    {3840, 2160, NTV2_FG_4x1920x1080, 0, 0},  // NTV2_STANDARD_3840x2160p
    {4096, 2160, NTV2_FG_4x2048x1080, 0, 0},  // NTV2_STANDARD_4096x2160p
};

}  // namespace

const NTV2StandardRaster* NTV2GetStandardRaster(NTV2Standard standard) {
    // NTV2_STANDARD_INVALID equals the row count, so this test catches it along with larger
    // numbers.
    if (standard >= NTV2_NUM_STANDARDS)
        return nullptr;
    // Points into the static table, so it stays valid and the caller must not free it.
    return &kRasters[standard];
}
