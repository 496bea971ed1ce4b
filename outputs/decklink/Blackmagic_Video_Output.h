#ifndef BLACKMAGIC_VIDEO_OUTPUT_H
#define BLACKMAGIC_VIDEO_OUTPUT_H

#include <cstdint>

#include "QV_VideoOutput.h"

class IDeckLink;
class IDeckLinkOutput;

// The first device that the DeckLink API's device iterator yields. Each mode
// record's handle is the device's display-mode object, of which the device
// holds one reference.
class Blackmagic_Video_Output : public QV_VideoOutput {
public:
    Blackmagic_Video_Output();
    ~Blackmagic_Video_Output() override;

    int32_t Open() override;
    // Stops output and starts it again in the mode; 0 for a mode without
    // a display-mode object.
    int32_t Connect(QVsupportFormat* mode) override;
    // Shows the image in a frame of its own size; rows copied, or with the
    // first and third byte of each pixel exchanged for pixel code 10.
    int32_t Display(QV_XIImage* image) override;
    int32_t Blank() override;
    int32_t OpenDevice() override;
    int32_t EnumerateFormats() override;
    int32_t Acquire() override;
    // Gives up the device; its output interface and modes stay held.
    int32_t Release() override;

private:
    IDeckLink* deckLink;
    IDeckLinkOutput* output;
};

#endif
