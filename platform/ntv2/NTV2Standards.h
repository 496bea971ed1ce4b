#ifndef NTV2_STANDARDS_H
#define NTV2_STANDARDS_H

#include "NTV2Types.h"

// The raster of a video standard: active size, frame geometry and the
// lines that the two VANC modes add above the picture.
struct NTV2StandardRaster {
    ULWord width;
    ULWord height;
    NTV2FrameGeometry geometry;
    ULWord tallVancLines;
    ULWord tallerVancLines;
};

// The raster of the standard; null for NTV2_STANDARD_INVALID and any
// number that names no standard.
const NTV2StandardRaster* NTV2GetStandardRaster(NTV2Standard standard);

#endif
