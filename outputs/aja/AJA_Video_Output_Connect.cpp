// Programming the card for a mode: format, frame buffers, reference and
// routing.
#include <algorithm>
#include <iterator>

#include "AJA_Video_Output.h"
#include "NTV2DeviceFeatures.h"
#include "NTV2VideoFormats.h"

namespace {

// The models whose output range starts at channel 0; every other model
// starts at channel 1.
constexpr NTV2DeviceID kFirstChannelZeroDevices[] = {
    DEVICE_ID_KONALHI,
    DEVICE_ID_KONALHIDVI,
    DEVICE_ID_IOEXPRESS,
    DEVICE_ID_CORVID22,
    DEVICE_ID_KONA3G,
    DEVICE_ID_CORVID3G,
    DEVICE_ID_KONA3GQUAD,
    DEVICE_ID_KONALHEPLUS,
    DEVICE_ID_IOXT,
    DEVICE_ID_CORVID24,
    DEVICE_ID_TTAP,
    DEVICE_ID_IO4K,
    DEVICE_ID_IO4KUFC,
    DEVICE_ID_KONA4,
    DEVICE_ID_KONA4UFC,
    DEVICE_ID_CORVID88,
    DEVICE_ID_CORVID44,
    DEVICE_ID_CORVIDHEVC,
    DEVICE_ID_KONAIP_S2022,
    DEVICE_ID_KONAIP_S2022_2P2,
    DEVICE_ID_KONAIP_J2K_1I1O,
    DEVICE_ID_KONAIP_J2K_2O,
    DEVICE_ID_KONAIP_J2K_2I,
    DEVICE_ID_KONAIP_S2110_1I1O,
    DEVICE_ID_KONAIP_S2110,
    DEVICE_ID_IO4KPLUS,
    DEVICE_ID_IOIP_S2022,
    DEVICE_ID_IOIP_S2110,
};

bool StartsAtChannelZero(NTV2DeviceID deviceID) {
    return std::find(std::begin(kFirstChannelZeroDevices),
                     std::end(kFirstChannelZeroDevices),
                     deviceID) != std::end(kFirstChannelZeroDevices);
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
constexpr UWord kSDIOutputInputCount =
    sizeof kSDIOutputInputs / sizeof *kSDIOutputInputs;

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

NTV2Channel Channel(int32_t number) {
    return static_cast<NTV2Channel>(static_cast<uint32_t>(number));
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
    card.SubscribeOutputVerticalEvent(Channel(firstChannel));

    if (NTV2DeviceGetNumCSCs(deviceID) < static_cast<UWord>(firstChannel))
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
        const NTV2Channel channel = Channel(number);
        card.SetVideoFormat(format, false, false, channel);
        const NTV2Channel vancChannel =
            card.IsMultiFormatActive() ? channel : NTV2_CHANNEL1;
        if (!card.IS_CHANNEL_INVALID(vancChannel)) {
            NTV2Standard standard = NTV2_STANDARD_INVALID;
            NTV2FrameGeometry geometry = NTV2_FG_INVALID;
            card.GetStandard(standard, vancChannel);
            card.GetFrameGeometry(geometry, vancChannel);
            card.SetVANCMode(NTV2_VANCMODE_OFF, standard, geometry,
                             vancChannel);
        }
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
        const NTV2Channel channel = Channel(number);
        NTV2FrameBufferFormat found = NTV2_FBF_INVALID;
        if (!savedFrameBufferFormats[number] &&
            !card.IS_CHANNEL_INVALID(channel) &&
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
// converter's output to HDMI.
void AJA_Video_Output::Route(CNTV2Card& card, NTV2Standard standard) {
    const NTV2DeviceID deviceID = card.GetDeviceID();
    const bool argb = FrameBufferFormatOf(deviceID) == NTV2_FBF_ARGB;
    const Crosspoints& xpt = kCrosspoints[firstChannel][argb ? 0 : 1];
    const NTV2OutputCrosspointID source =
        argb ? xpt.converterOutput : xpt.frameBuffer;
    card.Connect(xpt.converterInput, xpt.frameBuffer, false);

    const bool biDirectional = NTV2DeviceHasBiDirectionalSDI(deviceID);
    const UWord outputs =
        std::min(NTV2DeviceGetNumVideoOutputs(deviceID), kSDIOutputInputCount);
    for (UWord output = 0; output < outputs; ++output) {
        if (biDirectional)
            card.SetSDITransmitEnable(static_cast<NTV2Channel>(output), true);
        card.Connect(kSDIOutputInputs[output], source, false);
        card.SetSDIOutputStandard(output, standard);
    }
    if (NTV2DeviceCanDoWidget(deviceID, NTV2_WgtAnalogOut1))
        card.Connect(NTV2_XptAnalogOutInput, source, false);
    if (HasHDMIOutput(deviceID))
        card.Connect(NTV2_XptHDMIOutInput, xpt.converterOutput, false);
}
