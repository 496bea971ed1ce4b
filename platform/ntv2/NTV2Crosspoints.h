#ifndef NTV2_CROSSPOINTS_H
#define NTV2_CROSSPOINTS_H

#include "NTV2Types.h"

// Inputs of the crosspoint matrix: each takes the signal of one output
// crosspoint. Valid input numbers run from 1 to 127.
enum NTV2InputCrosspointID {
    NTV2_XptCSC1VidInput = 17,
    NTV2_XptCSC2VidInput = 19,
    NTV2_XptSDIOut1Input = 45,
    NTV2_XptSDIOut2Input = 47,
    NTV2_XptSDIOut3Input = 49,
    NTV2_XptSDIOut4Input = 51,
    NTV2_XptSDIOut5Input = 53,
    NTV2_XptSDIOut6Input = 55,
    NTV2_XptSDIOut7Input = 57,
    NTV2_XptSDIOut8Input = 59,
    NTV2_XptHDMIOutInput = 101,
    NTV2_XptAnalogOutInput = 118,
    NTV2_LAST_INPUT_CROSSPOINT = 127,
    NTV2_INPUT_CROSSPOINT_INVALID = 0xFFFFFFFF
};

// Signal sources of the crosspoint matrix, numbered from 0 to 255.
// NTV2_XptBlack, the absence of a connection, is what a cleared input takes.
enum NTV2OutputCrosspointID {
    NTV2_XptBlack = 0,
    NTV2_XptCSC1VidYUV = 5,
    NTV2_XptFrameBuffer1YUV = 8,
    NTV2_XptFrameBuffer2YUV = 15,
    NTV2_XptCSC2VidYUV = 16,
    NTV2_XptCSC1VidRGB = 133,
    NTV2_XptFrameBuffer1RGB = 136,
    NTV2_XptFrameBuffer2RGB = 143,
    NTV2_XptCSC2VidRGB = 144,
    NTV2_LAST_OUTPUT_CROSSPOINT = 255,
    NTV2_OUTPUT_CROSSPOINT_INVALID = 0xFFFFFFFF
};

#endif
