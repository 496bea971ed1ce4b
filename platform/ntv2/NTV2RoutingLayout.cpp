/*
 * Turns an input crosspoint number into the register, shift and mask of its select field by plain
 * arithmetic.
 */
#include "NTV2RoutingLayout.h"

namespace {

constexpr ULWord kInputsPerRegister = 4;
constexpr ULWord kInputsPerBlock = kRoutingBlockRegisters * kInputsPerRegister;

}  // namespace

bool NTV2GetCrosspointSelectField(NTV2InputCrosspointID input,
                                  NTV2RegInfo& field) {
    if (input == 0 || input > NTV2_LAST_INPUT_CROSSPOINT)
        return false;
    const ULWord block = input / kInputsPerBlock;
    const ULWord first =
        block == 0 ? kRegFirstRoutingBlock1 : kRegFirstRoutingBlock2;
    // Input 70 lies in block 1 at offset 6, so its register is 496 + 1 = 497, and 70 % 4 = 2 gives
    // shift 16.
    field.registerNumber =
        first + (input % kInputsPerBlock) / kInputsPerRegister;
    field.registerShift = (input % kInputsPerRegister) * 8;
    field.registerMask = 0xFFu << field.registerShift;
    field.registerValue = 0;
    return true;
}
