#ifndef AJA_VIDEO_OUTPUT_H
#define AJA_VIDEO_OUTPUT_H

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "QV_VideoOutput.h"
#include "ntv2card.h"
#include "ntv2signalrouter.h"

// The first AJA card that opens, trying the models with a video output in
// ascending order of device ID. The object keeps no card object: every
// operation opens its own on `deviceIndex` and closes it before it returns.
class AJA_Video_Output : public QV_VideoOutput {
public:
    AJA_Video_Output();
    // While the card is held: shows a black frame and gives the card back.
    ~AJA_Video_Output() override;

    // Scans for the card and names the device after its model, then runs
    // the open sequence.
    int32_t Open() override;
    // Takes the card, then sets format, frame buffers, reference and
    // routing for the mode. Fails when the card is refused, does not open,
    // cannot run the format or has too few colour-space converters.
    int32_t Connect(QVsupportFormat* mode) override;
    // Transfers the image, or a black frame without one, into the frame
    // that the first channel outputs. QV_OUTPUT_NOT_ACQUIRED while the card
    // is not held.
    int32_t Display(QV_XIImage* image) override;
    int32_t Blank() override;
    int32_t OpenDevice() override;
    int32_t EnumerateFormats() override;
    // Registers this process as the card's owner.
    int32_t Acquire() override;
    // Writes back the saved settings and gives the card back; does nothing
    // while the card is not held.
    int32_t Release() override;

private:
    static constexpr int32_t lastChannel = 3;

    // ARGB where the model can hold it, else 8-bit YCbCr.
    static NTV2FrameBufferFormat FrameBufferFormatOf(NTV2DeviceID deviceID);

    // Opens the card on `deviceIndex`.
    bool OpenCard(CNTV2Card& card) const;
    void SwitchMultiFormatOff(CNTV2Card& card);
    void SetChannelFormats(CNTV2Card& card, NTV2VideoFormat format);
    void SetFrameBuffers(CNTV2Card& card);
    void SaveAndClearRouting(CNTV2Card& card);
    void Route(CNTV2Card& card, NTV2Standard standard);
    void WriteBackOutputSettings(CNTV2Card& card);

    const int32_t processId;
    int32_t deviceIndex = -1;
    int32_t firstChannel = 0;
    bool acquired = false;
    // The cells that the mode records' handles point to.
    std::deque<int32_t> formatNumbers;

    // What the card had before this object first changed it; empty for a
    // setting that it has not changed or could not read.
    std::optional<ULWord> savedTaskFilter;
    std::optional<bool> savedMultiFormat;
    std::array<std::optional<NTV2FrameBufferFormat>, lastChannel + 1>
        savedFrameBufferFormats;
    std::optional<CNTV2SignalRouter> savedRouting;
};

#endif
