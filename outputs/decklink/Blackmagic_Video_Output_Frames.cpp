// Output of the DeckLink device: connect, blank and frame display.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "Blackmagic_Video_Output.h"
#include "DeckLinkInterfaces.h"
#include "QVInt32.h"
#include "QV_Display.h"

namespace {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "pixel words are read in little-endian order");

struct PixelTransfer {
    BMDPixelFormat format;
    bool exchangeFirstAndThirdByte;
};

struct PixelCodeTransfer {
    int32_t pixelCode;
    PixelTransfer transfer;
};

const PixelCodeTransfer kPixelCodeTransfers[] = {
    {0, {bmdFormat8BitBGRA, false}},
    {10, {bmdFormat8BitBGRA, true}},
};
const PixelTransfer kOtherPixelCodes = {bmdFormat8BitARGB, false};

PixelTransfer TransferOf(int32_t pixelCode) {
    for (const PixelCodeTransfer& row : kPixelCodeTransfers) {
        if (row.pixelCode == pixelCode)
            return row.transfer;
    }
    return kOtherPixelCodes;
}

// Frame bytes 0, 1, 2, 3 of each 4-byte pixel are image bytes 2, 1, 0, 3.
void ExchangeFirstAndThirdByte(const unsigned char* source,
                               unsigned char* destination, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i) {
        uint32_t pixel;
        std::memcpy(&pixel, source + 4 * i, sizeof pixel);
        pixel = (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) |
                ((pixel & 0xFFu) << 16);
        std::memcpy(destination + 4 * i, &pixel, sizeof pixel);
    }
}

struct Rows {
    unsigned char* first;
    std::ptrdiff_t stride;
    std::size_t length;
};

// Copies image rows into frame rows, top line first. Neither row is read or
// written beyond its length, nor more whole pixels than the width.
void TransferRows(const Rows& image, const Rows& frame, int32_t height,
                  int32_t width, bool exchangeFirstAndThirdByte) {
    const std::size_t length = std::min(image.length, frame.length);
    const std::size_t pixels =
        std::min(static_cast<std::size_t>(std::max(width, 0)), length / 4);
    for (int32_t y = 0; y < height; ++y) {
        const unsigned char* source = image.first + y * image.stride;
        unsigned char* destination = frame.first + y * frame.stride;
        if (exchangeFirstAndThirdByte)
            ExchangeFirstAndThirdByte(source, destination, pixels);
        else
            std::memcpy(destination, source, length);
    }
}

uint32_t AbsoluteValue(int32_t value) {
    return value < 0 ? 0u - static_cast<uint32_t>(value)
                     : static_cast<uint32_t>(value);
}

}  // namespace

int32_t Blackmagic_Video_Output::Connect(QVsupportFormat* mode) {
    if (mode == nullptr || mode->handle == nullptr)
        return 0;
    if (output == nullptr)
        return -1;
    Acquire();
    const BMDDisplayMode displayMode =
        static_cast<IDeckLinkDisplayMode*>(mode->handle)->GetDisplayMode();
    // A device already running a mode is stopped first.
    output->DisableVideoOutput();
    return output->EnableVideoOutput(displayMode, bmdVideoOutputFlagDefault);
}

int32_t Blackmagic_Video_Output::Blank() {
    if (output == nullptr)
        return -1;
    return output->DisableVideoOutput();
}

int32_t Blackmagic_Video_Output::Display(QV_XIImage* image) {
    if (image == nullptr || output == nullptr)
        return -1;
    const PixelTransfer transfer = TransferOf(image->GetPixelFormat());
    unsigned char* firstRow = image->GetRow(0);
    const int32_t height = image->GetHeight();
    const int32_t width = image->GetWidth();
    const int32_t rowBytes = image->GetRowBytes();
    const uint32_t rowLength = AbsoluteValue(rowBytes);

    IDeckLinkMutableVideoFrame* frame = nullptr;
    const qvcom::HRESULT created =
        output->CreateVideoFrame(width, height, QV_WrapToInt32(rowLength),
                                 transfer.format, bmdFrameFlagDefault, &frame);
    if (created != qvcom::S_OK) {
        if (frame != nullptr)
            frame->Release();
        return created;
    }
    if (frame == nullptr)
        return -1;

    void* frameBytes = nullptr;
    frame->GetBytes(&frameBytes);
    const int32_t frameRowBytes = frame->GetRowBytes();
    if (height >= 1 && firstRow != nullptr && frameBytes != nullptr) {
        const Rows imageRows = {firstRow, rowBytes, rowLength};
        const std::size_t frameRowLength =
            static_cast<std::size_t>(std::max(frameRowBytes, 0));
        const Rows frameRows = {static_cast<unsigned char*>(frameBytes),
                                static_cast<std::ptrdiff_t>(frameRowLength),
                                frameRowLength};
        TransferRows(imageRows, frameRows, height, width,
                     transfer.exchangeFirstAndThirdByte);
    }
    const qvcom::HRESULT result = output->DisplayVideoFrameSync(frame);
    frame->Release();
    return result;
}
