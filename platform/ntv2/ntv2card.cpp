/*
 * Carries out the per-channel settings of an open card as register reads and writes. Video format,
 * standard, geometry and VANC mode live in driver registers, numbered as a base plus a channel;
 * SettingsChannel picks that channel and depends on multi-format mode. Pixel format and channel
 * enable live in the channel's own hardware control register, which multi-format mode does not
 * redirect. A channel is checked before it serves as a table index or register offset.
 */
#include "ntv2card.h"

#include "ntv2devicefeatures.h"
#include "ntv2utils.h"

namespace {

constexpr ULWord kChannelControl[NTV2_MAX_NUM_CHANNELS] = {
    kRegCh1Control, kRegCh2Control, kRegCh3Control, kRegCh4Control,
    kRegCh5Control, kRegCh6Control, kRegCh7Control, kRegCh8Control};

// A table is needed because the event numbers are not contiguous: channel 0 has event 0, channel 1
// has event 34.
constexpr INTERRUPT_ENUMS kOutputEvents[NTV2_MAX_NUM_CHANNELS] = {
    eOutput1, eOutput2, eOutput3, eOutput4,
    eOutput5, eOutput6, eOutput7, eOutput8};

constexpr ULWord kFrameFormatLowBits = 0xF;

// GetStandard later hands back this result, so its callers need the geometry to tell a 2048-pixel
// raster from a 1920-pixel one. NTV2_STANDARD_2K passes through unchanged.
NTV2Standard StandardKeptFor(NTV2VideoFormat format) {
    const NTV2Standard standard = GetNTV2StandardFromVideoFormat(format);
    switch (standard) {
    case NTV2_STANDARD_2Kx1080p: return NTV2_STANDARD_1080p;
    case NTV2_STANDARD_2Kx1080i: return NTV2_STANDARD_1080;
    case NTV2_STANDARD_4096x2160p: return NTV2_STANDARD_3840x2160p;
    default: return standard;
    }
}

}  // namespace

bool CNTV2Card::IS_CHANNEL_INVALID(NTV2Channel channel) const {
    // The fixed limit bounds the lookups in the eight-entry register and event tables, whatever
    // count the device reports.
    return !IsOpen() || channel >= NTV2_MAX_NUM_CHANNELS ||
           channel >= NTV2DeviceGetNumVideoChannels(GetDeviceID());
}

bool CNTV2Card::IS_OUTPUT_SPIGOT_INVALID(UWord outputSpigot) const {
    return !IsOpen() || outputSpigot >= NTV2_MAX_NUM_CHANNELS ||
           outputSpigot >= NTV2DeviceGetNumVideoOutputs(GetDeviceID());
}

bool CNTV2Card::GetMultiFormatMode(bool& enabled) {
    enabled = false;
    ULWord value = 0;
    if (!NTV2DeviceCanDoMultiFormat(GetDeviceID()) ||
        !ReadRegister(kRegGlobalControl2, value, kRegMaskIndependentMode,
                      kRegShiftIndependentMode))
        return false;
    enabled = value != 0;
    return true;
}

bool CNTV2Card::SetMultiFormatMode(bool enable) {
    return NTV2DeviceCanDoMultiFormat(GetDeviceID()) &&
           WriteRegister(kRegGlobalControl2, enable ? 1 : 0,
                         kRegMaskIndependentMode, kRegShiftIndependentMode);
}

bool CNTV2Card::IsMultiFormatActive() {
    bool enabled = false;
    // A failed read counts as inactive, and so does a device without multi-format support.
    return GetMultiFormatMode(enabled) && enabled;
}

// The mode is read afresh on each call, and SetMultiFormatMode moves no stored settings, so after
// a switch a channel may answer from a different register. Channel 2's video format is at 10300
// with the mode off and at 10302 with it on.
NTV2Channel CNTV2Card::SettingsChannel(NTV2Channel channel) {
    return IsMultiFormatActive() ? channel : NTV2_CHANNEL1;
}

bool CNTV2Card::ReadChannelSetting(ULWord firstRegister, NTV2Channel channel,
                                   ULWord limit, ULWord& value) {
    // The channel is checked before it becomes an offset, and a stored number at or above the
    // limit fails, which keeps the callers' enum casts within the listed values.
    return !IS_CHANNEL_INVALID(channel) &&
           ReadRegister(firstRegister + SettingsChannel(channel), value) &&
           value < limit;
}

bool CNTV2Card::SetVideoFormat(NTV2VideoFormat format, bool,
                               bool keepVancSettings, NTV2Channel channel) {
    if (IS_CHANNEL_INVALID(channel) ||
        !NTV2DeviceCanDoVideoFormat(GetDeviceID(), format))
        return false;
    const ULWord target = SettingsChannel(channel);
    bool ok = WriteRegister(kVRegVideoFormatCh1 + target,
                            static_cast<ULWord>(format));
    // The write stands before `&& ok` so that it still runs after an earlier failure; swapping the
    // operands would skip it.
    ok =
        WriteRegister(kVRegStandardCh1 + target, StandardKeptFor(format)) && ok;
    ok = WriteRegister(kVRegFrameGeometryCh1 + target,
                       GetNTV2FrameGeometryFromVideoFormat(format)) &&
         ok;
    if (!keepVancSettings)
        ok = WriteRegister(kVRegVANCModeCh1 + target, NTV2_VANCMODE_OFF) && ok;
    return ok;
}

bool CNTV2Card::GetStandard(NTV2Standard& standard, NTV2Channel channel) {
    ULWord value = 0;
    const bool ok = ReadChannelSetting(kVRegStandardCh1, channel,
                                       NTV2_NUM_STANDARDS, value);
    standard = ok ? static_cast<NTV2Standard>(value) : NTV2_STANDARD_INVALID;
    return ok;
}

bool CNTV2Card::GetFrameGeometry(NTV2FrameGeometry& geometry,
                                 NTV2Channel channel) {
    ULWord value = 0;
    const bool ok = ReadChannelSetting(kVRegFrameGeometryCh1, channel,
                                       NTV2_FG_NUMFRAMEGEOMETRIES, value);
    geometry = ok ? static_cast<NTV2FrameGeometry>(value) : NTV2_FG_INVALID;
    return ok;
}

bool CNTV2Card::SetVANCMode(NTV2VANCMode mode, NTV2Standard standard,
                            NTV2FrameGeometry geometry, NTV2Channel channel) {
    // Standard and geometry are only range-checked here; the mode is the one value stored.
    if (IS_CHANNEL_INVALID(channel) || mode >= NTV2_VANCMODE_INVALID ||
        standard >= NTV2_NUM_STANDARDS ||
        geometry >= NTV2_FG_NUMFRAMEGEOMETRIES)
        return false;
    return WriteRegister(kVRegVANCModeCh1 + SettingsChannel(channel), mode);
}

bool CNTV2Card::GetFrameBufferFormat(NTV2Channel channel,
                                     NTV2FrameBufferFormat& format) {
    format = NTV2_FBF_INVALID;
    ULWord control = 0;
    if (IS_CHANNEL_INVALID(channel) ||
        !ReadRegister(kChannelControl[channel], control))
        return false;
    const ULWord low = (control & kRegMaskFrameFormat) >> kRegShiftFrameFormat;
    const ULWord high =
        (control & kRegMaskFrameFormatHiBit) >> kRegShiftFrameFormatHiBit;
    // A control value of 0x42 has 1 in the low four bits of the format and 1 in the high bit,
    // giving 1 | 1 << 4 = 17.
    format = static_cast<NTV2FrameBufferFormat>(low | high << 4);
    return true;
}

bool CNTV2Card::SetFrameBufferFormat(NTV2Channel channel,
                                     NTV2FrameBufferFormat format, bool) {
    if (IS_CHANNEL_INVALID(channel) || format >= NTV2_FBF_INVALID)
        return false;
    const ULWord control = kChannelControl[channel];
    bool ok = WriteRegister(control, format & kFrameFormatLowBits,
                            kRegMaskFrameFormat, kRegShiftFrameFormat);
    // Written even when it is 0, so that a high bit left by an earlier format is cleared.
    ok = WriteRegister(control, format >> 4, kRegMaskFrameFormatHiBit,
                       kRegShiftFrameFormatHiBit) &&
         ok;
    return ok;
}

bool CNTV2Card::EnableChannel(NTV2Channel channel) {
    // The register bit means disabled, so 0 enables the channel.
    return !IS_CHANNEL_INVALID(channel) &&
           WriteRegister(kChannelControl[channel], 0, kRegMaskChannelDisable,
                         kRegShiftChannelDisable);
}

bool CNTV2Card::SubscribeOutputVerticalEvent(NTV2Channel channel) {
    return !IS_CHANNEL_INVALID(channel) &&
           SubscribeEvent(kOutputEvents[channel]);
}

bool CNTV2Card::SubscribeEvent(INTERRUPT_ENUMS event) {
    return IsOpen() && event < eNumInterruptTypes &&
           Connection()->SubscribeEvent(event);
}

bool CNTV2Card::UnsubscribeEvent(INTERRUPT_ENUMS event) {
    return IsOpen() && event < eNumInterruptTypes &&
           Connection()->UnsubscribeEvent(event);
}
