#ifndef NTV2_FORMAT_DESCRIPTOR_H
#define NTV2_FORMAT_DESCRIPTOR_H

#include "NTV2Types.h"

// The memory layout of one frame: lines, pixels per line and the line pitch
// in 32-bit words. A standard or frame-buffer format that the layer does not
// describe gives an invalid descriptor, all of whose fields are 0.
class NTV2FormatDescriptor {
public:
    NTV2FormatDescriptor();
    // The tall VANC modes add lines above the picture.
    NTV2FormatDescriptor(NTV2Standard standard,
                         NTV2FrameBufferFormat frameBufferFormat,
                         NTV2VANCMode vancMode = NTV2_VANCMODE_OFF);

    bool IsValid() const { return numLines != 0 && linePitch != 0; }

    ULWord numLines;
    ULWord numPixels;
    ULWord linePitch;
};

#endif
