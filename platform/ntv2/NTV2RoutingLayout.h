#ifndef NTV2_ROUTING_LAYOUT_H
#define NTV2_ROUTING_LAYOUT_H

#include "NTV2Crosspoints.h"
#include "NTV2Registers.h"

// Where the crosspoint matrix keeps its connections: every input crosspoint
// has an 8-bit field that holds the number of the output crosspoint feeding
// it, four fields to a register. Inputs 0 to 63 lie in the 16 registers
// from kRegFirstRoutingBlock1, inputs 64 to 127 in the 16 from
// kRegFirstRoutingBlock2.

constexpr ULWord kRoutingBlockRegisters = 16;

// The field of an input crosspoint, as a write of `registerValue` (filled
// in by the caller); false for numbers outside 1 to 127.
bool NTV2GetCrosspointSelectField(NTV2InputCrosspointID input,
                                  NTV2RegInfo& field);

#endif
