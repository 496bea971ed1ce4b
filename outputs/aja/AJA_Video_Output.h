#ifndef AJA_VIDEO_OUTPUT_H
#define AJA_VIDEO_OUTPUT_H

#include <cstdint>

#include "CNTV2Card.h"
#include "CNTV2SignalRouter.h"
#include "QV_VideoOutput.h"

// The first AJA card that opens, trying the models with a video output in
// ascending order of device ID. The object keeps no card object: every
// operation opens its own on `deviceIndex` and closes it before it returns.
// Each mode record's handle is a heap cell, owned by the device, holding the
// mode's video-format number.
class AJA_Video_Output : public QV_VideoOutput {
public:
    AJA_Video_Output();
    // Shows a black frame while the card is held, then gives the card back
    // with what the most recent connect saved.
    ~AJA_Video_Output() override;

    // Scans for the card and names the device after its model, then runs
    // the open sequence.
    int32_t Open() override;
    // Takes the card, then sets format, frame buffers, reference and
    // routing for the mode. -1 when the card is refused or has too few
    // colour-space converters; 0 otherwise, also when nothing was set.
    int32_t Connect(QVsupportFormat* mode) override;
    // Transfers the image, or a black frame without one, into the frame
    // that channel 0 outputs. -2 while the card is not held; -1 when the
    // card does not open or no frame can be laid out.
    int32_t Display(QV_XIImage* image) override;
    int32_t Blank() override;
    int32_t OpenDevice() override;
    int32_t EnumerateFormats() override;
    // Registers this process as the card's owner.
    int32_t Acquire() override;
    // Writes back what the most recent connect saved and gives the card
    // back; does nothing while the card is not held.
    int32_t Release() override;

private:
    static constexpr int kSavedFrameBufferFormatCount = 31;

    // Opens the card on `deviceIndex`.
    bool OpenCard(CNTV2Card& card) const;
    void SaveMultiFormat(CNTV2Card& card, NTV2DeviceID deviceID);
    void SetChannelFormats(CNTV2Card& card, NTV2VideoFormat format);
    void SetFrameBuffers(CNTV2Card& card, NTV2FrameBufferFormat format);
    void Route(CNTV2Card& card, NTV2DeviceID deviceID,
               NTV2FrameBufferFormat format, NTV2Standard standard);

    uint32_t savedTaskFilter;
    CNTV2SignalRouter savedRouting;
    int32_t processId;
    int32_t deviceIndex;
    int32_t firstChannel;
    int32_t lastChannel;
    bool savedMultiFormat;
    int32_t savedFrameBufferFormats[kSavedFrameBufferFormatCount];
    bool acquired;
};

#endif
