// Frame output: the image laid out as one ARGB frame and transferred into
// the frame that channel 0 outputs.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#include "AJA_FrameMemory.h"
#include "AJA_Video_Output.h"
#include "NTV2FormatDescriptor.h"
#include "QVInt32.h"
#include "QV_Display.h"

namespace {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "pixel words are read in little-endian order");

// The card's frame: `lines` lines of `lineBytes` bytes, each holding
// `pixels` 4-byte pixels, `bytes` in all.
struct FrameGeometry {
    int32_t lines;
    int32_t pixels;
    int32_t lineBytes;
    ULWord bytes;
};

// The frame of channel 0's standard in ARGB; false when the standard cannot
// be read or gives no frame that one transfer can carry.
bool ReadFrameGeometry(CNTV2Card& card, FrameGeometry& frame) {
    NTV2Standard standard = NTV2_STANDARD_INVALID;
    if (!card.GetStandard(standard, NTV2_CHANNEL1))
        return false;
    const NTV2FormatDescriptor descriptor(standard, NTV2_FBF_ARGB, false, false,
                                          false);
    frame.lines = QV_WrapToInt32(descriptor.numLines);
    frame.pixels = QV_WrapToInt32(descriptor.numPixels);
    frame.lineBytes = QV_WrapToInt32(4u * descriptor.linePitch);
    if (frame.lines <= 0 || frame.pixels <= 0 || frame.lineBytes <= 0)
        return false;
    const uint64_t bytes = uint64_t{static_cast<uint32_t>(frame.lines)} *
                           static_cast<uint32_t>(frame.lineBytes);
    if (bytes > 0xFFFFFFFFu)
        return false;
    frame.bytes = static_cast<ULWord>(bytes);
    return true;
}

// What is copied from: rows from `firstRow` (null when there is no pixel
// memory), `rowBytes` apart, negative for rows stored bottom-up.
struct SourceRows {
    unsigned char* firstRow;
    int32_t width;
    int32_t height;
    int32_t rowBytes;
    int32_t pixelCode;
};

SourceRows SourceOf(QV_XIImage* image, const FrameGeometry& frame) {
    if (image == nullptr)
        return {nullptr, frame.pixels, frame.lines, frame.lineBytes, 0};
    return {image->GetRow(0), image->GetWidth(), image->GetHeight(),
            image->GetRowBytes(), image->GetPixelFormat()};
}

// An image whose memory already is the frame: top-down ARGB rows of exactly
// the frame's size and line length.
bool HasFrameLayout(const SourceRows& source, const FrameGeometry& frame) {
    return source.firstRow != nullptr && source.width == frame.pixels &&
           source.height == frame.lines && source.pixelCode == 0 &&
           source.rowBytes >= 0 &&
           int64_t{source.rowBytes} == 4 * int64_t{source.width} &&
           source.rowBytes == frame.lineBytes;
}

typedef void (*PixelRowCopy)(const unsigned char* source,
                             unsigned char* destination, std::size_t pixels);

void CopyPixels(const unsigned char* source, unsigned char* destination,
                std::size_t pixels) {
    std::memcpy(destination, source, 4 * pixels);
}

// Each pixel is reordered as a whole 32-bit word. Pixels go two to a 64-bit
// word, one in each 32-bit lane, so that the compiler can run the loop on
// vector registers.
template <uint64_t (*Reorder)(uint64_t)>
void ReorderPixels(const unsigned char* source, unsigned char* destination,
                   std::size_t pixels) {
    std::size_t i = 0;
    for (; i + 2 <= pixels; i += 2) {
        uint64_t pair;
        std::memcpy(&pair, source + 4 * i, sizeof pair);
        pair = Reorder(pair);
        std::memcpy(destination + 4 * i, &pair, sizeof pair);
    }
    if (i < pixels) {
        uint32_t pixel;
        std::memcpy(&pixel, source + 4 * i, sizeof pixel);
        pixel = static_cast<uint32_t>(Reorder(pixel));
        std::memcpy(destination + 4 * i, &pixel, sizeof pixel);
    }
}

// Bytes 0, 1, 2, 3 of each lane become 3, 2, 1, 0: the bytes of each
// 16-bit half change places, then the halves do.
uint64_t ReverseBytes(uint64_t lanes) {
    const uint64_t swapped =
        (lanes << 8 & 0xFF00FF00FF00FF00u) | (lanes >> 8 & 0x00FF00FF00FF00FFu);
    return (swapped << 16 & 0xFFFF0000FFFF0000u) |
           (swapped >> 16 & 0x0000FFFF0000FFFFu);
}

// Bytes 0, 1, 2, 3 of each lane become 3, 0, 1, 2.
uint64_t MoveLastByteToFront(uint64_t lanes) {
    return (lanes << 8 & 0xFFFFFF00FFFFFF00u) |
           (lanes >> 24 & 0x000000FF000000FFu);
}

PixelRowCopy RowCopyFor(int32_t pixelCode) {
    switch (pixelCode) {
    case 0: return CopyPixels;
    case 10: return ReorderPixels<MoveLastByteToFront>;
    default: return ReorderPixels<ReverseBytes>;
    }
}

// Writes every byte of the frame once: the pixels of the image that the
// frame covers, zero (black) everywhere else.
void LayOutFrame(const SourceRows& source, const FrameGeometry& frame,
                 unsigned char* frameBytes) {
    int32_t pixels =
        std::min(std::min(source.width, frame.pixels), frame.lineBytes / 4);
    int32_t rows = std::min(source.height, frame.lines);
    if (source.firstRow == nullptr || pixels <= 0 || rows <= 0) {
        pixels = 0;
        rows = 0;
    }
    const PixelRowCopy copyRow = RowCopyFor(source.pixelCode);
    const std::size_t lineBytes = static_cast<std::size_t>(frame.lineBytes);
    const std::size_t copiedBytes = 4 * static_cast<std::size_t>(pixels);
    for (int32_t row = 0; row < rows; ++row) {
        unsigned char* line =
            frameBytes + static_cast<std::size_t>(row) * lineBytes;
        copyRow(source.firstRow + std::ptrdiff_t{row} * source.rowBytes, line,
                static_cast<std::size_t>(pixels));
        std::memset(line + copiedBytes, 0, lineBytes - copiedBytes);
    }
    const std::size_t blackLines =
        static_cast<std::size_t>(frame.lines) - static_cast<std::size_t>(rows);
    std::memset(frameBytes + static_cast<std::size_t>(rows) * lineBytes, 0,
                blackLines * lineBytes);
}

struct FrameMemoryRelease {
    void operator()(unsigned char* frame) const { AJA_FreeFrame(frame); }
};

}  // namespace

int32_t AJA_Video_Output::Display(QV_XIImage* image) {
    if (!acquired)
        return -2;
    CNTV2Card card;
    if (!OpenCard(card))
        return -1;
    FrameGeometry frame;
    if (!ReadFrameGeometry(card, frame))
        return -1;

    const SourceRows source = SourceOf(image, frame);
    std::unique_ptr<unsigned char, FrameMemoryRelease> allocated;
    unsigned char* transferred = source.firstRow;
    if (!HasFrameLayout(source, frame)) {
        allocated.reset(AJA_AllocateFrame(frame.bytes));
        if (allocated == nullptr)
            return -1;
        LayOutFrame(source, frame, allocated.get());
        transferred = allocated.get();
    }

    ULWord frameNumber = 0;
    if (!card.ReadRegister(kRegCh1OutputFrame, frameNumber))
        frameNumber = 0;
    // The driver interface takes the buffer as a word pointer; it moves
    // bytes and needs no alignment.
    card.DmaTransfer(NTV2_DMA_FIRST_AVAILABLE, false, frameNumber,
                     reinterpret_cast<ULWord*>(transferred), 0, frame.bytes,
                     true);
    return 0;
}

int32_t AJA_Video_Output::Blank() {
    CNTV2Card card;
    if (OpenCard(card))
        Display(nullptr);
    return 0;
}
