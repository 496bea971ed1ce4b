#ifndef NTV2_FORMAT_DESCRIPTOR_H
#define NTV2_FORMAT_DESCRIPTOR_H

#include "NTV2Types.h"

// The memory layout of one frame: lines, pixels per line and the line pitch
// in 32-bit words. A standard or frame-buffer format that the layer does not
// describe gives an invalid descriptor, all of whose fields are 0.
class NTV2FormatDescriptor {
public:
    NTV2FormatDescriptor();
    // The VANC flags add the lines of the tall (or, with the wide flag, the
    // taller) VANC mode; the 2K flag widens a 1920-pixel raster to 2048.
    NTV2FormatDescriptor(NTV2Standard standard,
                         NTV2FrameBufferFormat frameBufferFormat,
                         bool vancEnabled = false, bool is2Kby1080 = false,
                         bool wideVanc = false);

    bool IsValid() const { return numLines != 0 && linePitch != 0; }

    ULWord numLines;
    ULWord numPixels;
    ULWord linePitch;
};

#endif
