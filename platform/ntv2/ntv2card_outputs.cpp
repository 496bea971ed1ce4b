/*
 * Writes the reference source and the SDI output settings into hardware registers. The methods
 * check the device's abilities and the output or channel number first, since that number indexes a
 * register table or sets a bit position. SetReference is the one that can spread its value over
 * two registers.
 */
#include "ntv2card.h"
#include "ntv2devicefeatures.h"

namespace {

// The register numbers lie in separate runs, so they are listed; the index is the SDI output
// counted from 0.
constexpr ULWord kSDIOutControl[NTV2_MAX_NUM_CHANNELS] = {
    kRegSDIOut1Control, kRegSDIOut2Control, kRegSDIOut3Control,
    kRegSDIOut4Control, kRegSDIOut5Control, kRegSDIOut6Control,
    kRegSDIOut7Control, kRegSDIOut8Control};

constexpr ULWord kReferenceCodeLowBits = 0x7;
constexpr ULWord kFirstCodeWithBit4 = 8;

}  // namespace

bool CNTV2Card::SetReference(NTV2ReferenceSource source) {
    if (!IsOpen() || source >= NTV2_NUM_REFERENCE_INPUTS)
        return false;
    const bool ip = IsIPDevice();
    const bool hasBit4 = ip || NTV2DeviceGetNumVideoChannels(GetDeviceID()) > 4;
    // Codes 8 to 11 need the fourth bit; without it they would be cut to 0 to 3 and select another
    // source.
    if (source >= kFirstCodeWithBit4 && !hasBit4)
        return false;
    bool ok = true;
    if (ip)
        ok = WriteRegister(kRegGlobalControl2, 0, kRegMaskIPReferenceSource,
                           kRegShiftIPReferenceSource);
    // Written for low codes too, so that a bit left by an earlier source is cleared.
    // NTV2_REFERENCE_INPUT6 is 9, which gives 1 here and 1 in the low three bits.
    if (hasBit4)
        ok = WriteRegister(kRegGlobalControl2, source >> 3,
                           kRegMaskReferenceSourceBit4,
                           kRegShiftReferenceSourceBit4) &&
             ok;
    ok = WriteRegister(kRegGlobalControl, source & kReferenceCodeLowBits,
                       kRegMaskReferenceSource, kRegShiftReferenceSource) &&
         ok;
    return ok;
}

bool CNTV2Card::SetSDIOutLevelAtoLevelBConversion(UWord outputSpigot,
                                                  bool enable) {
    return NTV2DeviceCanDo3GLevelConversion(GetDeviceID()) &&
           !IS_OUTPUT_SPIGOT_INVALID(outputSpigot) &&
           WriteRegister(kSDIOutControl[outputSpigot], enable ? 1 : 0,
                         kRegMaskSDIOutLevelAtoLevelBConversion,
                         kRegShiftSDIOutLevelAtoLevelBConversion);
}

bool CNTV2Card::SetSDIOutRGBLevelAConversion(UWord outputSpigot, bool enable) {
    return NTV2DeviceCanDoRGBLevelAConversion(GetDeviceID()) &&
           !IS_OUTPUT_SPIGOT_INVALID(outputSpigot) &&
           WriteRegister(kSDIOutControl[outputSpigot], enable ? 1 : 0,
                         kRegMaskSDIOutRGBLevelAConversion,
                         kRegShiftSDIOutRGBLevelAConversion);
}

bool CNTV2Card::SetSDITransmitEnable(NTV2Channel channel, bool enable) {
    if (IS_CHANNEL_INVALID(channel))
        return false;
    // Channel 3 gets bit 31, and channel 4 starts again at bit 24.
    const ULWord shift =
        channel < NTV2_CHANNEL5
            ? kRegShiftSDI1Transmit + channel
            : kRegShiftSDI5Transmit + (channel - NTV2_CHANNEL5);
    return WriteRegister(kRegSDITransmitControl, enable ? 1 : 0, 1u << shift,
                         shift);
}

bool CNTV2Card::SetSDIOutputStandard(UWord outputSpigot,
                                     NTV2Standard standard) {
    // NTV2_STANDARD_2Kx1080i, 7, is the last that fits; 8 and 9 are refused instead of being cut
    // to three bits.
    return !IS_OUTPUT_SPIGOT_INVALID(outputSpigot) &&
           static_cast<ULWord>(standard) <= kRegMaskSDIOutStandard &&
           WriteRegister(kSDIOutControl[outputSpigot], standard,
                         kRegMaskSDIOutStandard, kRegShiftSDIOutStandard);
}
