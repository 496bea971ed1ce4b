#ifndef NTV2_VIDEO_FORMATS_H
#define NTV2_VIDEO_FORMATS_H

#include "NTV2Types.h"
#include "NTV2VideoFormat.h"

// Display names of the video formats, indexed by format number; empty for
// numbers that name no format.
extern const char* const NTV2VideoFormatStrings[NTV2_MAX_NUM_VIDEO_FORMATS];

// Lookups by video format. Numbers that name no format answer 0,
// NTV2_FRAMERATE_UNKNOWN, NTV2_STANDARD_INVALID and NTV2_FG_INVALID.
// Interlaced and segmented formats report their frame rate.
ULWord GetDisplayWidth(NTV2VideoFormat format);
ULWord GetDisplayHeight(NTV2VideoFormat format);
NTV2FrameRate GetNTV2FrameRateFromVideoFormat(NTV2VideoFormat format);
NTV2Standard GetNTV2StandardFromVideoFormat(NTV2VideoFormat format);
NTV2FrameGeometry GetNTV2FrameGeometryFromVideoFormat(NTV2VideoFormat format);

#endif
