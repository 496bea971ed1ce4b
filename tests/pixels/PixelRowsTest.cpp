/*
 * Checks a row copier that can reorder the bytes of each four-byte pixel, once with its plain loop
 * and once with its shuffle. Both tests run the same orders, lengths and directions through
 * ExpectCopied, which works out the expected image byte by byte and compares the whole destination
 * with it, padding included.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "QVPixelRows.h"

namespace {

typedef std::vector<unsigned char> Bytes;

constexpr std::size_t kRows = 2;
constexpr unsigned char kUnwritten = 0;

// Unchanged, AJA's codes 1 and 12, AJA's code 10, DeckLink's code 10.
constexpr QVByteOrder kOrders[] = {
    {0, 1, 2, 3}, {3, 2, 1, 0}, {3, 0, 1, 2}, {2, 1, 0, 3}};

// The source ends with its last row, so the sanitizer sees any read beyond
// it; the destination's rows are longer and unaligned.
void ExpectCopied(std::size_t bytes, QVByteOrder order, bool bottomUp,
                  bool shuffle) {
    Bytes image(kRows * bytes);
    std::iota(image.begin(), image.end(), static_cast<unsigned char>(1));
    const std::ptrdiff_t stride = static_cast<std::ptrdiff_t>(bytes);
    const std::size_t line = bytes + 3;
    // Reordering moves whole pixels and leaves a partial one at the end unwritten: of 15 bytes it
    // moves 12, while an unchanged copy moves all 15.
    const std::size_t moved = order == kBytesUnchanged ? bytes : bytes / 4 * 4;

    Bytes expected(kRows * line, kUnwritten);
    for (std::size_t y = 0; y < kRows; ++y) {
        const std::size_t row = (bottomUp ? kRows - 1 - y : y) * bytes;
        // x / 4 * 4 is the start of the pixel and order picks the byte within it. With {3, 2, 1,
        // 0}, x = 5 takes byte 4 + 2 = 6.
        for (std::size_t x = 0; x < moved; ++x)
            expected[y * line + x] = image[row + x / 4 * 4 + order[x % 4]];
    }

    Bytes frame(expected.size(), kUnwritten);
    // A bottom-up source points at its last row and steps backwards: with rows of 64 bytes it
    // starts at byte 64 with a stride of -64.
    const QVRows source = bottomUp
                              ? QVRows{&image[(kRows - 1) * bytes], -stride}
                              : QVRows{image.data(), stride};
    QV_CopyRows(source, {frame.data(), stride + 3}, bytes, kRows, order,
                shuffle);
    EXPECT_EQ(frame, expected) << bytes << " bytes, bottom-up " << bottomUp;
}

void ExpectEveryOrderAndLengthCopied(bool shuffle) {
    for (const QVByteOrder& order : kOrders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        // The lengths fall on and around multiples of 16 and 64. A length of 1 holds no whole
        // pixel, so a reordering copies nothing.
        for (std::size_t bytes : {1, 4, 15, 63, 64, 68, 127, 128, 202}) {
            ExpectCopied(bytes, order, false, shuffle);
            ExpectCopied(bytes, order, true, shuffle);
        }
    }
}

TEST(PixelRows, ThePlainLoopFollowsTheByteOrder) {
    ExpectEveryOrderAndLengthCopied(false);
}

TEST(PixelRows, TheShuffleFollowsTheByteOrder) {
    if (!QV_CanShuffle())
        GTEST_SKIP() << "this processor has no 16-byte shuffle";
    ExpectEveryOrderAndLengthCopied(true);
}

}  // namespace
