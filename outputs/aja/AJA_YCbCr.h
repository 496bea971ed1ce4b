// Lines of 8-bit YCbCr in video range: each pixel pair is Cb, Y, Cr, Y, with
// the chroma of the pair's mean colour.
#ifndef AJA_YCBCR_H
#define AJA_YCBCR_H

#include <cstddef>

#include "QVPixelRows.h"

constexpr std::size_t kYCbCrPairBytes = 4;

enum class AJA_ColourMatrix { BT601, BT709 };

// Converts `pixels` pixels whose bytes, taken in `order`, are blue, green,
// red and alpha. An odd last pixel is paired with black. Answers the number
// of bytes written.
std::size_t AJA_ConvertToYCbCr(const unsigned char* row, std::size_t pixels,
                               QVByteOrder order, AJA_ColourMatrix matrix,
                               unsigned char* line);

// Fills the whole pairs of `bytes` bytes with black.
void AJA_FillYCbCrBlack(unsigned char* line, std::size_t bytes);

#endif
