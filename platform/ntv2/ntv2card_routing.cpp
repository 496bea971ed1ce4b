/*
 * Reads, clears and sets the crosspoint matrix through its select registers.
 * NTV2GetCrosspointSelectField turns an input into a register field, and the device's highest
 * register number decides whether that field exists on the model. ClearRouting writes whole
 * registers, while Connect changes one 8-bit field.
 */
#include "CNTV2RegisterExpert.h"
#include "NTV2RoutingLayout.h"
#include "ntv2card.h"
#include "ntv2devicefeatures.h"

namespace {

constexpr NTV2InputCrosspointID kNamedInputs[] = {
    NTV2_XptCSC1VidInput, NTV2_XptCSC2VidInput, NTV2_XptSDIOut1Input,
    NTV2_XptSDIOut2Input, NTV2_XptSDIOut3Input, NTV2_XptSDIOut4Input,
    NTV2_XptSDIOut5Input, NTV2_XptSDIOut6Input, NTV2_XptSDIOut7Input,
    NTV2_XptSDIOut8Input, NTV2_XptHDMIOutInput, NTV2_XptAnalogOutInput};

constexpr NTV2OutputCrosspointID kNamedOutputs[] = {
    NTV2_XptBlack,           NTV2_XptCSC1VidYUV,      NTV2_XptFrameBuffer1YUV,
    NTV2_XptFrameBuffer2YUV, NTV2_XptCSC2VidYUV,      NTV2_XptCSC1VidRGB,
    NTV2_XptFrameBuffer1RGB, NTV2_XptFrameBuffer2RGB, NTV2_XptCSC2VidRGB};

// The array's length is deduced, so the lists can grow without a count to update.
template <typename T, std::size_t N>
bool Contains(const T (&list)[N], T value) {
    for (const T& entry : list) {
        if (entry == value)
            return true;
    }
    return false;
}

}  // namespace

bool CNTV2Card::GetRouting(CNTV2SignalRouter& routing) {
    routing.Reset();
    if (!IsOpen())
        return false;
    const ULWord maxRegister = NTV2DeviceGetMaxRegisterNumber(GetDeviceID());
    bool ok = true;
    for (ULWord number = 1; number <= NTV2_LAST_INPUT_CROSSPOINT; ++number) {
        const NTV2InputCrosspointID input =
            static_cast<NTV2InputCrosspointID>(number);
        NTV2RegInfo field;
        // The result needs no test because the loop stays within 1 to the last input number, the
        // range the call accepts.
        NTV2GetCrosspointSelectField(input, field);
        if (field.registerNumber > maxRegister)
            continue;
        ULWord output = NTV2_XptBlack;
        if (!ReadRegister(field.registerNumber, output, field.registerMask,
                          field.registerShift)) {
            // One unreadable field makes the answer false, but the remaining ones are still
            // collected, so `routing` can be partly filled.
            ok = false;
            continue;
        }
        // An input fed by NTV2_XptBlack counts as unconnected and is left out.
        if (output != NTV2_XptBlack)
            routing.AddConnection(input,
                                  static_cast<NTV2OutputCrosspointID>(output));
    }
    return ok;
}

bool CNTV2Card::ClearRouting() {
    if (!IsOpen())
        return false;
    const ULWord maxRegister = NTV2DeviceGetMaxRegisterNumber(GetDeviceID());
    bool ok = true;
    for (ULWord number :
         CNTV2RegisterExpert::GetRegistersForClass(kRegClass_Routing)) {
        // Stopping here relies on the list being in ascending order; otherwise registers that the
        // device has could be skipped.
        if (number > maxRegister)
            break;
        ok = WriteRegister(number, 0) && ok;
    }
    return ok;
}

bool CNTV2Card::Connect(NTV2InputCrosspointID input,
                        NTV2OutputCrosspointID output, bool validate) {
    NTV2RegInfo field;
    // The call fills `field` before its register number is compared, so this order must stay.
    if (!IsOpen() || !NTV2GetCrosspointSelectField(input, field) ||
        output > NTV2_LAST_OUTPUT_CROSSPOINT ||
        field.registerNumber > NTV2DeviceGetMaxRegisterNumber(GetDeviceID()))
        return false;
    if (validate &&
        (!Contains(kNamedInputs, input) || !Contains(kNamedOutputs, output)))
        return false;
    return WriteRegister(field.registerNumber, output, field.registerMask,
                         field.registerShift);
}

bool CNTV2Card::WriteRegisters(const NTV2RegisterWrites& writes) {
    if (!IsOpen())
        return false;
    // An empty list leaves this true.
    bool ok = true;
    for (const NTV2RegInfo& write : writes)
        ok = WriteRegister(write.registerNumber, write.registerValue,
                           write.registerMask, write.registerShift) &&
             ok;
    return ok;
}
