// Moving rows of 4-byte pixels from an image into a frame. Knows no card.
#ifndef QV_PIXEL_ROWS_H
#define QV_PIXEL_ROWS_H

#include <array>
#include <cstddef>
#include <cstdint>

constexpr std::size_t kPixelBytes = 4;

// For each byte of a destination pixel, the byte of the source pixel that it
// takes.
typedef std::array<unsigned char, kPixelBytes> QVByteOrder;
constexpr QVByteOrder kBytesUnchanged = {0, 1, 2, 3};

// Rows in memory, top line first; the stride is negative when they lie
// bottom-up.
struct QVRows {
    unsigned char* first;
    std::ptrdiff_t stride;

    unsigned char* Row(std::size_t y) const {
        return first + static_cast<std::ptrdiff_t>(y) * stride;
    }
    // Bytes that each row holds.
    std::size_t Length() const;
    // Of `width` pixels, those that a row holds whole.
    std::size_t WholePixels(int32_t width) const;
};

// True when the processor has the 16-byte shuffle instruction.
bool QV_CanShuffle();

// Copies the first `bytes` bytes of each of `count` rows. Any order but
// kBytesUnchanged moves whole pixels only. Without `shuffle` a plain loop
// does the reordering.
void QV_CopyRows(QVRows source, QVRows destination, std::size_t bytes,
                 std::size_t count, QVByteOrder order,
                 bool shuffle = QV_CanShuffle());

#endif
