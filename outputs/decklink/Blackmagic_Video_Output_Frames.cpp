// Output of the DeckLink device: connect, blank and frame display.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "Blackmagic_Video_Output.h"
#include "QVInt32.h"
#include "QVPixelRows.h"
#include "QV_Display.h"

namespace {

// How the pixels of a pixel code get into a frame.
struct PixelTransfer {
    BMDPixelFormat format;
    QVByteOrder order;
};

// Chooses format and byte order as a pair, because the order only makes sense for the format the
// frame is created with. RGBA goes into a BGRA frame: order {2, 1, 0, 3} turns source bytes 10 20
// 30 40 into 30 20 10 40. A code that is neither BGRA nor RGBA is treated as ARGB and copied
// unchanged.
PixelTransfer TransferOf(int32_t pixelCode) {
    switch (pixelCode) {
    case QV_PIXEL_CODE_BGRA: return {bmdFormat8BitBGRA, kBytesUnchanged};
    case QV_PIXEL_CODE_RGBA: return {bmdFormat8BitBGRA, {2, 1, 0, 3}};
    default: return {bmdFormat8BitARGB, kBytesUnchanged};
    }
}

// Unchanged rows are copied whole, reordered ones up to the image's width,
// never beyond either row's end. An image without memory gives black.
void FillFrame(QVRows frame, QVRows image, int32_t width, std::size_t height,
               QVByteOrder order) {
    if (image.first == nullptr) {
        std::memset(frame.first, 0, height * frame.Length());
        return;
    }
    // An image 3 pixels wide with 16-byte rows gives 12 bytes when reordered, but all 16 when
    // unchanged.
    const std::size_t bytes = order == kBytesUnchanged
                                  ? image.Length()
                                  : image.WholePixels(width) * kPixelBytes;
    QV_CopyRows(image, frame, std::min(bytes, frame.Length()), height, order);
}

}  // namespace

int32_t Blackmagic_Video_Output::Connect(QVsupportFormat* mode) {
    if (mode == nullptr || mode->handle == nullptr)
        return QV_OUTPUT_OK;
    if (!output)
        return QV_OUTPUT_FAILED;
    Acquire();
    // The handle is an untyped pointer; the reference held in displayModes keeps its object alive.
    const BMDDisplayMode displayMode =
        static_cast<IDeckLinkDisplayMode*>(mode->handle)->GetDisplayMode();
    // A device already running a mode is stopped first.
    output->DisableVideoOutput();
    return output->EnableVideoOutput(displayMode, bmdVideoOutputFlagDefault);
}

int32_t Blackmagic_Video_Output::Blank() {
    return output ? output->DisableVideoOutput() : QV_OUTPUT_FAILED;
}

int32_t Blackmagic_Video_Output::Display(QV_XIImage* image) {
    if (image == nullptr || !output)
        return QV_OUTPUT_FAILED;
    const PixelTransfer transfer = TransferOf(image->GetPixelFormat());
    const QVRows imageRows = {image->GetRow(0), image->GetRowBytes()};
    const int32_t width = image->GetWidth();
    const int32_t height = image->GetHeight();

    qvcom::ComPtr<IDeckLinkMutableVideoFrame> frame;
    // The frame is asked for rows as long as the image's, taken without sign: a bottom-up image
    // with stride -7680 asks for 7680.
    qvcom::HRESULT result = output->CreateVideoFrame(
        width, height,
        QV_WrapToInt32(static_cast<uint32_t>(imageRows.Length())),
        transfer.format, bmdFrameFlagDefault, frame.Receive());
    if (result != qvcom::S_OK || !frame)
        return FailureOf(result);

    // A negative height must not reach the cast to std::size_t below, where it would become a huge
    // row count.
    if (height > 0) {
        void* bytes = nullptr;
        result = frame->GetBytes(&bytes);
        if (result != qvcom::S_OK || bytes == nullptr)
            return FailureOf(result);
        // The row length is read back from the frame, and a negative answer becomes 0, so that
        // nothing is copied.
        const QVRows frameRows = {static_cast<unsigned char*>(bytes),
                                  std::max(frame->GetRowBytes(), 0)};
        FillFrame(frameRows, imageRows, width, static_cast<std::size_t>(height),
                  transfer.order);
    }
    // The local reference to the frame is dropped on return, after the synchronous call has
    // finished with it.
    return output->DisplayVideoFrameSync(frame.Get());
}
