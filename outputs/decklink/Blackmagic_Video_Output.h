#ifndef BLACKMAGIC_VIDEO_OUTPUT_H
#define BLACKMAGIC_VIDEO_OUTPUT_H

#include <cstdint>
#include <vector>

#include "DeckLinkInterfaces.h"
#include "QVComOwner.h"
#include "QV_VideoOutput.h"

// The first device that the DeckLink API's device iterator yields.
class Blackmagic_Video_Output : public QV_VideoOutput {
public:
    // Disables video output and gives back every reference.
    ~Blackmagic_Video_Output() override;

    int32_t Open() override;
    // Stops output and starts it again in the mode; 0 for a mode without
    // a display-mode object.
    int32_t Connect(QVsupportFormat* mode) override;
    // Shows the image in a frame of its own size; black for an image without
    // memory.
    int32_t Display(QV_XIImage* image) override;
    int32_t Blank() override;
    int32_t OpenDevice() override;
    int32_t EnumerateFormats() override;
    int32_t Acquire() override;
    // Gives up the device; its output interface and modes stay held.
    int32_t Release() override;

private:
    // The answer for a call that failed or handed out nothing.
    static int32_t FailureOf(qvcom::HRESULT result) {
        return result != qvcom::S_OK ? result : QV_OUTPUT_FAILED;
    }

    void AppendMode(qvcom::ComPtr<IDeckLinkDisplayMode> object);

    qvcom::ComPtr<IDeckLink> deckLink;
    qvcom::ComPtr<IDeckLinkOutput> output;
    // The objects that the mode records' handles point to.
    std::vector<qvcom::ComPtr<IDeckLinkDisplayMode>> displayModes;
};

#endif
