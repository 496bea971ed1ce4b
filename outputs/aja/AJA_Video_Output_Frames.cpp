// Frame output: the image, laid out as one frame, is transferred into the
// frame that channel 0 outputs.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "AJA_FrameLayout.h"
#include "AJA_FrameMemory.h"
#include "AJA_Video_Output.h"
#include "QV_Display.h"
#include "ntv2formatdescriptor.h"

namespace {

// The frame of channel 0's standard; none when the standard cannot be read
// or gives no frame that one transfer can carry.
std::optional<AJA_FrameLayout> ReadFrameLayout(CNTV2Card& card,
                                               NTV2FrameBufferFormat format) {
    NTV2Standard standard = NTV2_STANDARD_INVALID;
    if (!card.GetStandard(standard, NTV2_CHANNEL1))
        return std::nullopt;
    const NTV2FormatDescriptor descriptor(standard, format);
    const bool argb = format == NTV2_FBF_ARGB;
    const std::size_t lines = descriptor.numLines;
    // The pitch counts 32-bit words: one ARGB pixel or two YCbCr pixels.
    const std::size_t words = descriptor.linePitch;
    const std::size_t pixels =
        std::min<std::size_t>(descriptor.numPixels, argb ? words : 2 * words);
    if (lines == 0 || pixels == 0 ||
        words > UINT32_MAX / sizeof(ULWord) / lines)
        return std::nullopt;
    return AJA_FrameLayout{argb, lines, pixels, words * sizeof(ULWord)};
}

int32_t Transfer(CNTV2Card& card, unsigned char* frame, std::size_t bytes) {
    ULWord frameNumber = 0;
    if (!card.ReadRegister(kRegCh1OutputFrame, frameNumber))
        frameNumber = 0;
    // The driver interface takes the buffer as a word pointer; it moves
    // bytes and needs no alignment.
    const bool transferred = card.DmaTransfer(
        NTV2_DMA_FIRST_AVAILABLE, false, frameNumber,
        reinterpret_cast<ULWord*>(frame), 0, static_cast<ULWord>(bytes), true);
    return transferred ? QV_OUTPUT_OK : QV_OUTPUT_FAILED;
}

}  // namespace

int32_t AJA_Video_Output::Display(QV_XIImage* image) {
    if (!acquired)
        return QV_OUTPUT_NOT_ACQUIRED;
    CNTV2Card card;
    if (!OpenCard(card))
        return QV_OUTPUT_FAILED;
    const std::optional<AJA_FrameLayout> layout =
        ReadFrameLayout(card, FrameBufferFormatOf(card.GetDeviceID()));
    if (!layout)
        return QV_OUTPUT_FAILED;
    if (image != nullptr && AJA_HasFrameLayout(*image, *layout))
        return Transfer(card, image->GetRow(0), layout->Bytes());

    const std::unique_ptr<unsigned char, void (*)(unsigned char*)> frame(
        AJA_AllocateFrame(layout->Bytes()), AJA_FreeFrame);
    if (frame == nullptr)
        return QV_OUTPUT_FAILED;
    AJA_LayOutFrame(image, *layout, frame.get());
    return Transfer(card, frame.get(), layout->Bytes());
}

int32_t AJA_Video_Output::Blank() {
    CNTV2Card card;
    if (OpenCard(card))
        Display(nullptr);
    return QV_OUTPUT_OK;
}
