/*
 * Turns an image into the bytes of one card frame, as four-byte pixels or as YCbCr. The image is
 * first reduced to the part that fits, anchored top left; then each frame line gets its picture
 * bytes and black for the rest, so no old frame content remains. A separate check finds images
 * whose memory already equals that result.
 */
#include "AJA_FrameLayout.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "AJA_YCbCr.h"
#include "QVPixelRows.h"
#include "QV_Display.h"

namespace {

// The 625-line standard's; the 525-line standard shows fewer, all others
// more.
constexpr std::size_t kMostStandardDefinitionLines = 576;

// The part of an image that the frame shows.
struct Picture {
    QVRows rows;
    std::size_t pixels;
    std::size_t lines;
    QVByteOrder order;
};

// Entry i names the source byte for output byte i, the output being blue, green, red, alpha: {3,
// 2, 1, 0} reverses ARGB. The 128-bit code falls to that order too.
QVByteOrder ByteOrderOf(int32_t pixelCode) {
    switch (pixelCode) {
    case QV_PIXEL_CODE_BGRA: return kBytesUnchanged;
    case QV_PIXEL_CODE_RGBA: return {3, 0, 1, 2};
    default: return {3, 2, 1, 0};
    }
}

Picture PictureOf(QV_XIImage* image, const AJA_FrameLayout& layout) {
    if (image == nullptr || image->GetRow(0) == nullptr)
        return {};
    const QVRows rows = {image->GetRow(0), image->GetRowBytes()};
    // A negative height must become 0 before the cast, or it would turn into a huge line count.
    const std::size_t height =
        static_cast<std::size_t>(std::max(image->GetHeight(), 0));
    return {rows, std::min(rows.WholePixels(image->GetWidth()), layout.pixels),
            std::min(height, layout.lines),
            ByteOrderOf(image->GetPixelFormat())};
}

void LayOutArgb(const Picture& picture, const AJA_FrameLayout& layout,
                QVRows frame) {
    const std::size_t pictureBytes = picture.pixels * kPixelBytes;
    QV_CopyRows(picture.rows, frame, pictureBytes, picture.lines,
                picture.order);
    for (std::size_t y = 0; y < layout.lines; ++y) {
        // A 720-pixel picture on a 5120-byte line writes 2880 bytes and zeroes the other 2240;
        // lines below the picture are zeroed whole.
        const std::size_t written = y < picture.lines ? pictureBytes : 0;
        std::memset(frame.Row(y) + written, 0, layout.lineBytes - written);
    }
}

void LayOutYCbCr(const Picture& picture, const AJA_FrameLayout& layout,
                 QVRows frame) {
    const AJA_ColourMatrix matrix = layout.lines <= kMostStandardDefinitionLines
                                        ? AJA_ColourMatrix::BT601
                                        : AJA_ColourMatrix::BT709;
    for (std::size_t y = 0; y < layout.lines; ++y) {
        std::size_t written = 0;
        if (y < picture.lines)
            written = AJA_ConvertToYCbCr(picture.rows.Row(y), picture.pixels,
                                         picture.order, matrix, frame.Row(y));
        // YCbCr black is not all zero bytes, so a fill of its own continues where the converter
        // stopped.
        AJA_FillYCbCrBlack(frame.Row(y) + written, layout.lineBytes - written);
    }
}

}  // namespace

bool AJA_HasFrameLayout(QV_XIImage& image, const AJA_FrameLayout& layout) {
    // Compared as signed numbers, so a bottom-up image's negative row size cannot match.
    const auto equals = [](int32_t value, std::size_t size) {
        return value == static_cast<int64_t>(size);
    };
    // The last condition rules out padded lines, whose spare bytes AJA_LayOutFrame would zero.
    return layout.argb && image.GetRow(0) != nullptr &&
           image.GetPixelFormat() == QV_PIXEL_CODE_BGRA &&
           equals(image.GetWidth(), layout.pixels) &&
           equals(image.GetHeight(), layout.lines) &&
           equals(image.GetRowBytes(), layout.lineBytes) &&
           layout.lineBytes == layout.pixels * kPixelBytes;
}

void AJA_LayOutFrame(QV_XIImage* image, const AJA_FrameLayout& layout,
                     unsigned char* frame) {
    const Picture picture = PictureOf(image, layout);
    const QVRows lines = {frame, static_cast<std::ptrdiff_t>(layout.lineBytes)};
    if (layout.argb)
        LayOutArgb(picture, layout, lines);
    else
        LayOutYCbCr(picture, layout, lines);
}
