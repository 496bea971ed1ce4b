// Programming the card for a mode: format, frame buffers, reference and
// routing.
#include <algorithm>
#include <cstddef>
#include <iterator>

#include "AJA_Video_Output.h"
#include "ntv2devicefeatures.h"
#include "ntv2utils.h"

namespace {

// The models whose output range starts at channel 0; every other model
// starts at channel 1. Numbers, because the SDK's names for them change from
// release to release.
constexpr ULWord kFirstChannelZeroDevices[] = {
    0x10266400,  // KonaLHi
    0x10266401,  // KonaLHiDVI
    0x10280300,  // IoExpress
    0x10293000,  // Corvid22
    0x10294700,  // Kona3G
    0x10294900,  // Corvid3G
    0x10322950,  // Kona3GQuad
    0x10352300,  // KonaLHe+
    0x10378800,  // IoXT
    0x10402100,  // Corvid24
    0x10416000,  // TTap
    0x10478300,  // Io4K
    0x10478350,  // Io4KUfc
    0x10518400,  // Kona4
    0x10518450,  // Kona4Ufc
    0x10538200,  // Corvid88
    0x10565400,  // Corvid44
    0x10634500,  // CorvidHEVC
    0x10646700,  // KonaIP s2022
    0x10646701,  // KonaIP s2022 2+2
    0x10646702,  // KonaIP J2K 1I 1O
    0x10646703,  // KonaIP J2K 2O
    0x10646704,  // KonaIP J2K 2I
    0x10646705,  // KonaIP s2110 1I 1O
    0x10646706,  // KonaIP s2110
    0x10710800,  // Io4K PLUS
    0x10710850,  // IoIP s2022
    0x10710851,  // IoIP s2110
};

bool StartsAtChannelZero(NTV2DeviceID deviceID) {
    return std::find(std::begin(kFirstChannelZeroDevices),
                     std::end(kFirstChannelZeroDevices),
                     static_cast<ULWord>(deviceID)) !=
           std::end(kFirstChannelZeroDevices);
}

// The crosspoints of one frame buffer and its colour-space converter.
struct Crosspoints {
    NTV2OutputCrosspointID frameBuffer;
    NTV2InputCrosspointID converterInput;
    NTV2OutputCrosspointID converterOutput;
};

// Indexed by first channel, then ARGB (0) or YCbCr (1).
constexpr Crosspoints kCrosspoints[2][2] = {
    {{NTV2_XptFrameBuffer1RGB, NTV2_XptCSC1VidInput, NTV2_XptCSC1VidYUV},
     {NTV2_XptFrameBuffer1YUV, NTV2_XptCSC1VidInput, NTV2_XptCSC1VidRGB}},
    {{NTV2_XptFrameBuffer2RGB, NTV2_XptCSC2VidInput, NTV2_XptCSC2VidYUV},
     {NTV2_XptFrameBuffer2YUV, NTV2_XptCSC2VidInput, NTV2_XptCSC2VidRGB}},
};

constexpr NTV2InputCrosspointID kSDIOutputInputs[] = {
    NTV2_XptSDIOut1Input, NTV2_XptSDIOut2Input, NTV2_XptSDIOut3Input,
    NTV2_XptSDIOut4Input, NTV2_XptSDIOut5Input, NTV2_XptSDIOut6Input,
    NTV2_XptSDIOut7Input, NTV2_XptSDIOut8Input};

// The HDMI output widgets, asked in this order.
constexpr NTV2WidgetID kHDMIOutputWidgets[] = {
    NTV2_WgtHDMIOut1, NTV2_WgtHDMIOut1v2, NTV2_WgtHDMIOut1v3,
    NTV2_WgtHDMIOut1v4};

bool HasHDMIOutput(NTV2DeviceID deviceID) {
    for (NTV2WidgetID widget : kHDMIOutputWidgets) {
        if (NTV2DeviceCanDoWidget(deviceID, widget))
            return true;
    }
    return false;
}

bool HasChannel(CNTV2Card& card, NTV2Channel channel) {
    return static_cast<ULWord>(channel) <
           NTV2DeviceGetNumVideoChannels(card.GetDeviceID());
}

bool HasConverter(NTV2DeviceID deviceID, int32_t channel) {
    return channel < NTV2DeviceGetNumCSCs(deviceID);
}

bool IsMultiFormatOn(CNTV2Card& card) {
    bool enabled = false;
    return NTV2DeviceCanDoMultiFormat(card.GetDeviceID()) &&
           card.GetMultiFormatMode(enabled) && enabled;
}

// Without multi-format mode every channel follows channel 0.
void SwitchVancOff(CNTV2Card& card, NTV2Channel channel) {
    const NTV2Channel vancChannel =
        IsMultiFormatOn(card) ? channel : NTV2_CHANNEL1;
    if (!HasChannel(card, vancChannel))
        return;
    NTV2Standard standard = NTV2_STANDARD_INVALID;
    NTV2FrameGeometry geometry = NTV2_FG_INVALID;
    card.GetStandard(standard, vancChannel);
    card.GetFrameGeometry(geometry, vancChannel);
    card.SetVANCMode(NTV2_VANCMODE_OFF, standard, geometry, vancChannel);
}

}  // namespace

NTV2FrameBufferFormat AJA_Video_Output::FrameBufferFormatOf(
    NTV2DeviceID deviceID) {
    return NTV2DeviceCanDoFrameBufferFormat(deviceID, NTV2_FBF_ARGB)
               ? NTV2_FBF_ARGB
               : NTV2_FBF_8BIT_YCBCR;
}

int32_t AJA_Video_Output::Connect(QVsupportFormat* mode) {
    const int32_t acquireResult = Acquire();
    if (acquireResult != QV_OUTPUT_OK)
        return acquireResult;
    if (mode == nullptr || mode->handle == nullptr)
        return QV_OUTPUT_OK;
    CNTV2Card card;
    if (!OpenCard(card))
        return QV_OUTPUT_FAILED;
    const int32_t formatNumber = *static_cast<const int32_t*>(mode->handle);
    if (formatNumber == 0)
        return QV_OUTPUT_OK;
    const NTV2VideoFormat format = static_cast<NTV2VideoFormat>(formatNumber);

    const NTV2DeviceID deviceID = card.GetDeviceID();
    SwitchMultiFormatOff(card);
    if (!StartsAtChannelZero(deviceID))
        firstChannel = 1;
    if (!NTV2DeviceCanDoVideoFormat(deviceID, format))
        return QV_OUTPUT_FAILED;

    SetChannelFormats(card, format);
    card.SetReference(NTV2_REFERENCE_FREERUN);
    SetFrameBuffers(card);
    card.SubscribeOutputVerticalEvent(static_cast<NTV2Channel>(firstChannel));

    // The models that start at channel 0 and have no converter hold YCbCr,
    // which reaches the outputs without one.
    if (firstChannel != 0 && !HasConverter(deviceID, firstChannel))
        return QV_OUTPUT_FAILED;
    SaveAndClearRouting(card);
    Route(card, GetNTV2StandardFromVideoFormat(format));
    return QV_OUTPUT_OK;
}

void AJA_Video_Output::SwitchMultiFormatOff(CNTV2Card& card) {
    if (!NTV2DeviceCanDoMultiFormat(card.GetDeviceID()))
        return;
    bool enabled = false;
    if (!savedMultiFormat.has_value() && card.GetMultiFormatMode(enabled))
        savedMultiFormat = enabled;
    card.SetMultiFormatMode(false);
}

// The mode's format on every channel of the range, with VANC and the SDI
// outputs' level conversions off.
void AJA_Video_Output::SetChannelFormats(CNTV2Card& card,
                                         NTV2VideoFormat format) {
    for (int32_t number = firstChannel; number <= lastChannel; ++number) {
        const NTV2Channel channel = static_cast<NTV2Channel>(number);
        card.SetVideoFormat(format, false, false, channel);
        SwitchVancOff(card, channel);
        const UWord output = static_cast<UWord>(number);
        card.SetSDIOutLevelAtoLevelBConversion(output, false);
        card.SetSDIOutRGBLevelAConversion(output, false);
    }
}

// Sets the frame-buffer format of every channel of the range and enables it.
void AJA_Video_Output::SetFrameBuffers(CNTV2Card& card) {
    const NTV2FrameBufferFormat format =
        FrameBufferFormatOf(card.GetDeviceID());
    for (int32_t number = firstChannel; number <= lastChannel; ++number) {
        const NTV2Channel channel = static_cast<NTV2Channel>(number);
        NTV2FrameBufferFormat found = NTV2_FBF_INVALID;
        if (!savedFrameBufferFormats[number] && HasChannel(card, channel) &&
            card.GetFrameBufferFormat(channel, found))
            savedFrameBufferFormats[number] = found;
        card.SetFrameBufferFormat(channel, format, false);
        card.EnableChannel(channel);
    }
}

void AJA_Video_Output::SaveAndClearRouting(CNTV2Card& card) {
    // Routes read in part are kept too: clearing loses the rest either way.
    if (!savedRouting)
        card.GetRouting(savedRouting.emplace());
    card.ClearRouting();
}

// Feeds the first channel's frame buffer through its converter (ARGB) or
// directly (YCbCr) to every SDI output and the analog output, and the
// converter's output to HDMI. Without a converter HDMI is fed as SDI is.
void AJA_Video_Output::Route(CNTV2Card& card, NTV2Standard standard) {
    const NTV2DeviceID deviceID = card.GetDeviceID();
    const bool argb = FrameBufferFormatOf(deviceID) == NTV2_FBF_ARGB;
    const Crosspoints& xpt = kCrosspoints[firstChannel][argb ? 0 : 1];
    const NTV2OutputCrosspointID source =
        argb ? xpt.converterOutput : xpt.frameBuffer;
    const NTV2OutputCrosspointID hdmiSource =
        HasConverter(deviceID, firstChannel) ? xpt.converterOutput : source;
    card.Connect(xpt.converterInput, xpt.frameBuffer, false);

    const bool biDirectional = NTV2DeviceHasBiDirectionalSDI(deviceID);
    const std::size_t outputs = std::min<std::size_t>(
        NTV2DeviceGetNumVideoOutputs(deviceID), std::size(kSDIOutputInputs));
    for (UWord output = 0; output < outputs; ++output) {
        if (biDirectional)
            card.SetSDITransmitEnable(static_cast<NTV2Channel>(output), true);
        card.Connect(kSDIOutputInputs[output], source, false);
        card.SetSDIOutputStandard(output, standard);
    }
    if (NTV2DeviceCanDoWidget(deviceID, NTV2_WgtAnalogOut1))
        card.Connect(NTV2_XptAnalogOutInput, source, false);
    if (HasHDMIOutput(deviceID))
        card.Connect(NTV2_XptHDMIOutInput, hdmiSource, false);
}
