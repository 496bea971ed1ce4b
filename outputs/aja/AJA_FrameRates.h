#ifndef AJA_FRAME_RATES_H
#define AJA_FRAME_RATES_H

#include "ntv2card.h"

// Frames per second of an SDK frame-rate number; numbers that name no rate
// count as 29.97 (30 / 1.001).
double AJA_FramesPerSecond(NTV2FrameRate rate);

#endif
