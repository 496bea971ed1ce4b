#ifndef CNTV2_CARD_H
#define CNTV2_CARD_H

#include "CNTV2WinDriverInterface.h"
#include "NTV2Crosspoints.h"
#include "NTV2Registers.h"
#include "NTV2Types.h"
#include "NTV2VideoFormat.h"
#include "ntv2signalrouter.h"

// One AJA card, opened through CNTV2DeviceScanner and closed when the object
// is destroyed. Setting operations answer true when every register write
// they made succeeded; getters answer false, and an invalid value, when
// they cannot read. Channels, SDI outputs and converters count from 0.
//
// Video format, standard, geometry and VANC mode are kept per channel while
// multi-format mode is active; otherwise every channel shares the settings
// of channel 0.
class CNTV2Card : public CNTV2WinDriverInterface {
public:
    // Independent channel mode; multi-format devices only.
    bool GetMultiFormatMode(bool& enabled);
    bool SetMultiFormatMode(bool enable);

    // Sets format, standard and geometry of the channel; without the
    // keep-VANC flag VANC goes off. False for a format the device cannot run.
    bool SetVideoFormat(NTV2VideoFormat format, bool isAJARetail = false,
                        bool keepVancSettings = false,
                        NTV2Channel channel = NTV2_CHANNEL1);
    // A card keeps no standard of its own for 2048 x 1080 and 4096 x 2160: it
    // answers the 1920- or 3840-wide one, and only the geometry is wider.
    bool GetStandard(NTV2Standard& standard,
                     NTV2Channel channel = NTV2_CHANNEL1);
    bool GetFrameGeometry(NTV2FrameGeometry& geometry,
                          NTV2Channel channel = NTV2_CHANNEL1);
    // The VANC mode of a channel running the given standard and geometry.
    bool SetVANCMode(NTV2VANCMode mode, NTV2Standard standard,
                     NTV2FrameGeometry geometry,
                     NTV2Channel channel = NTV2_CHANNEL1);

    bool GetFrameBufferFormat(NTV2Channel channel,
                              NTV2FrameBufferFormat& format);
    bool SetFrameBufferFormat(NTV2Channel channel, NTV2FrameBufferFormat format,
                              bool isAJARetail = false);
    bool EnableChannel(NTV2Channel channel);

    // Subscriptions belong to this object and end when it closes.
    bool SubscribeOutputVerticalEvent(NTV2Channel channel);
    bool SubscribeEvent(INTERRUPT_ENUMS event);
    bool UnsubscribeEvent(INTERRUPT_ENUMS event);

    bool SetReference(NTV2ReferenceSource source);

    // Level conversions write their bit only on devices that offer them.
    bool SetSDIOutLevelAtoLevelBConversion(UWord outputSpigot, bool enable);
    bool SetSDIOutRGBLevelAConversion(UWord outputSpigot, bool enable);
    // `channel` names the SDI output whose transmitter is switched.
    bool SetSDITransmitEnable(NTV2Channel channel, bool enable);
    // False for a standard that the output's 3-bit field cannot hold.
    bool SetSDIOutputStandard(UWord outputSpigot, NTV2Standard standard);

    // Replaces `routing` by the card's connections.
    bool GetRouting(CNTV2SignalRouter& routing);
    // Sets every crosspoint select register of the device to 0, in
    // ascending register order.
    bool ClearRouting();
    // Feeds the input from the output. With validation only the crosspoints
    // named in NTV2Crosspoints.h are accepted.
    bool Connect(NTV2InputCrosspointID input, NTV2OutputCrosspointID output,
                 bool validate = false);

    // Makes every write in order, also after one fails.
    bool WriteRegisters(const NTV2RegisterWrites& writes);

protected:
    // True for a channel the device does not have, and on a closed card.
    bool IS_CHANNEL_INVALID(NTV2Channel channel) const;
    // True for an SDI output the device does not have, and on a closed card.
    bool IS_OUTPUT_SPIGOT_INVALID(UWord outputSpigot) const;

private:
    bool IsMultiFormatActive();
    NTV2Channel SettingsChannel(NTV2Channel channel);
    bool ReadChannelSetting(ULWord firstRegister, NTV2Channel channel,
                            ULWord limit, ULWord& value);
};

#endif
