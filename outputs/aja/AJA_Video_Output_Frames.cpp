// Frame output: the image, laid out as one frame, is transferred into the
// frame that the first channel outputs.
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

// A standard whose descriptor has the size of the card's raster. For
// 2048 x 1080 and 4096 x 2160 a card keeps the 1920- or 3840-wide standard,
// and only its geometry tells them apart. Connect has switched multi-format
// mode off, so channel 0 answers for every channel.
std::optional<NTV2Standard> ReadRasterStandard(CNTV2Card& card) {
    NTV2Standard standard = NTV2_STANDARD_INVALID;
    NTV2FrameGeometry geometry = NTV2_FG_INVALID;
    if (!card.GetStandard(standard, NTV2_CHANNEL1) ||
        !card.GetFrameGeometry(geometry, NTV2_CHANNEL1))
        return std::nullopt;
    switch (geometry) {
    case NTV2_FG_2048x1080: return NTV2_STANDARD_2Kx1080p;
    case NTV2_FG_4x2048x1080: return NTV2_STANDARD_4096x2160p;
    default: return standard;
    }
}

// The frame of the card's raster; none when the raster cannot be read or
// gives no frame that one transfer can carry.
std::optional<AJA_FrameLayout> ReadFrameLayout(CNTV2Card& card,
                                               NTV2FrameBufferFormat format) {
    const std::optional<NTV2Standard> standard = ReadRasterStandard(card);
    if (!standard)
        return std::nullopt;
    const NTV2FormatDescriptor descriptor(*standard, format);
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

// The frame that channel 0 or 1 outputs; frame 0 when that cannot be read.
ULWord ReadOutputFrame(CNTV2Card& card, int32_t channel) {
    const ULWord frameRegister =
        channel == 0 ? kRegCh1OutputFrame : kRegCh2OutputFrame;
    ULWord frameNumber = 0;
    return card.ReadRegister(frameRegister, frameNumber) ? frameNumber : 0;
}

int32_t Transfer(CNTV2Card& card, int32_t channel, unsigned char* frame,
                 std::size_t bytes) {
    // The driver interface takes the buffer as a word pointer; it moves
    // bytes and needs no alignment.
    const bool transferred = card.DmaTransfer(
        NTV2_DMA_FIRST_AVAILABLE, false, ReadOutputFrame(card, channel),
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
        return Transfer(card, firstChannel, image->GetRow(0), layout->Bytes());

    const std::unique_ptr<unsigned char, void (*)(unsigned char*)> frame(
        AJA_AllocateFrame(layout->Bytes()), AJA_FreeFrame);
    if (frame == nullptr)
        return QV_OUTPUT_FAILED;
    AJA_LayOutFrame(image, *layout, frame.get());
    return Transfer(card, firstChannel, frame.get(), layout->Bytes());
}

int32_t AJA_Video_Output::Blank() {
    CNTV2Card card;
    if (OpenCard(card))
        Display(nullptr);
    return QV_OUTPUT_OK;
}
