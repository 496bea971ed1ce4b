#include "ntv2formatdescriptor.h"

#include "NTV2Standards.h"

namespace {

// 32-bit words per line of `pixels` pixels; 0 for a format that is not
// described.
ULWord LinePitch(NTV2FrameBufferFormat format, ULWord pixels) {
    switch (format) {
    case NTV2_FBF_8BIT_YCBCR:
    case NTV2_FBF_8BIT_YCBCR_YUY2: return (pixels * 2 + 3) / 4;
    case NTV2_FBF_ARGB:
    case NTV2_FBF_RGBA:
    case NTV2_FBF_ABGR:
    case NTV2_FBF_10BIT_RGB: return pixels;
    case NTV2_FBF_10BIT_YCBCR:
        // Six pixels in four words, lines padded to groups of 48 pixels.
        return (pixels + 47) / 48 * 32;
    default: return 0;
    }
}

}  // namespace

NTV2FormatDescriptor::NTV2FormatDescriptor()
    : numLines(0), numPixels(0), linePitch(0) {}

NTV2FormatDescriptor::NTV2FormatDescriptor(
    NTV2Standard standard, NTV2FrameBufferFormat frameBufferFormat,
    NTV2VANCMode vancMode)
    : NTV2FormatDescriptor() {
    const NTV2StandardRaster* raster = NTV2GetStandardRaster(standard);
    if (raster == nullptr)
        return;
    const ULWord pitch = LinePitch(frameBufferFormat, raster->width);
    if (pitch == 0)
        return;
    numPixels = raster->width;
    linePitch = pitch;
    numLines = raster->height;
    if (vancMode == NTV2_VANCMODE_TALL)
        numLines += raster->tallVancLines;
    else if (vancMode == NTV2_VANCMODE_TALLER)
        numLines += raster->tallerVancLines;
}
