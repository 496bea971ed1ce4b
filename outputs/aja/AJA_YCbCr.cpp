/*
 * Converts 8-bit colour rows to YCbCr in integer fixed point, with the weights of both matrices
 * worked out at compile time. The converter picks one set and walks the row in pairs; each pixel
 * is weighed for its own luma, and the sum of both for the chroma they share. The black filler
 * writes the same bytes that a pair of black pixels converts to.
 */
#include "AJA_YCbCr.h"

#include <cstdint>
#include <cstring>

namespace {

// A colour, or the weights of its components.
struct Rgb {
    int32_t red;
    int32_t green;
    int32_t blue;
};

// Weights in fixed point.
struct Weights {
    Rgb luma;
    Rgb blueChroma;
    Rgb redChroma;
};

constexpr int kFractionBits = 16;
constexpr int32_t kBlackLuma = 16;
constexpr int32_t kLumaRange = 219;
constexpr int32_t kNeutralChroma = 128;
constexpr int32_t kChromaRange = 224;

// The casts cut towards zero. BT.601 luma weights become 16828, 33038 and 6416, so white gives
// (1081344 + 255 * 56282) >> 16 = 235.
constexpr Rgb Scaled(double red, double green, double blue, double range) {
    const double scale = range / 255 * (1 << kFractionBits);
    return {static_cast<int32_t>(red * scale),
            static_cast<int32_t>(green * scale),
            static_cast<int32_t>(blue * scale)};
}

// From the shares of red and blue in luma. The chroma weights are halved
// because they apply to the sum of two pixels.
constexpr Weights WeightsOf(double kr, double kb) {
    const double kg = 1 - kr - kb;
    return {Scaled(kr, kg, kb, kLumaRange),
            Scaled(-kr, -kg, 1 - kb, kChromaRange / (2 * (1 - kb)) / 2),
            Scaled(1 - kr, -kg, -kb, kChromaRange / (2 * (1 - kr)) / 2)};
}

constexpr Weights kBT601 = WeightsOf(0.299, 0.114);
constexpr Weights kBT709 = WeightsOf(0.2126, 0.0722);

// The offset plus the weighted sum, rounded; the total is never negative.
unsigned char Weigh(Rgb colour, Rgb weights, int32_t offset) {
    // Adds half a unit, because the shift alone would round down.
    const int32_t start =
        (offset << kFractionBits) + (1 << (kFractionBits - 1));
    return static_cast<unsigned char>((start + colour.red * weights.red +
                                       colour.green * weights.green +
                                       colour.blue * weights.blue) >>
                                      kFractionBits);
}

Rgb ColourOf(const unsigned char* pixel, QVByteOrder order) {
    // The order holds byte positions, blue first; alpha's is not read.
    return {pixel[order[2]], pixel[order[1]], pixel[order[0]]};
}

void WritePair(Rgb left, Rgb right, const Weights& weights,
               unsigned char* pair) {
    // Sums reach 510, which the halved chroma weights allow for: two pure blue pixels give a Cb of
    // 240.
    const Rgb sum = {left.red + right.red, left.green + right.green,
                     left.blue + right.blue};
    pair[0] = Weigh(sum, weights.blueChroma, kNeutralChroma);
    pair[1] = Weigh(left, weights.luma, kBlackLuma);
    pair[2] = Weigh(sum, weights.redChroma, kNeutralChroma);
    pair[3] = Weigh(right, weights.luma, kBlackLuma);
}

}  // namespace

std::size_t AJA_ConvertToYCbCr(const unsigned char* row, std::size_t pixels,
                               QVByteOrder order, AJA_ColourMatrix matrix,
                               unsigned char* line) {
    const Weights weights = matrix == AJA_ColourMatrix::BT601 ? kBT601 : kBT709;
    const std::size_t pairs = pixels / 2;
    for (std::size_t i = 0; i < pairs; ++i) {
        const unsigned char* left = row + 2 * i * kPixelBytes;
        WritePair(ColourOf(left, order), ColourOf(left + kPixelBytes, order),
                  weights, line + i * kYCbCrPairBytes);
    }
    // The black partner halves the last pixel's chroma offset. Five pixels fill three pairs, so
    // the line needs 12 bytes.
    if (pixels % 2 != 0)
        WritePair(ColourOf(row + 2 * pairs * kPixelBytes, order), Rgb{},
                  weights, line + pairs * kYCbCrPairBytes);
    return (pixels + 1) / 2 * kYCbCrPairBytes;
}

void AJA_FillYCbCrBlack(unsigned char* line, std::size_t bytes) {
    const unsigned char black[kYCbCrPairBytes] = {kNeutralChroma, kBlackLuma,
                                                  kNeutralChroma, kBlackLuma};
    // Adding on the left avoids unsigned wrap-around below four bytes; with 10 bytes, the last two
    // stay untouched.
    for (std::size_t i = 0; i + sizeof black <= bytes; i += sizeof black)
        std::memcpy(line + i, black, sizeof black);
}
