/*
 * Looks frame rates up in a table whose row position is the SDK's number, so rows must keep their
 * order.
 */
#include "AJA_FrameRates.h"

#include <cstddef>
#include <iterator>

namespace {

// Indexed by frame-rate number.
constexpr double kFramesPerSecond[] = {
    30 / 1.001,   // 0, no rate
    60.0,         // 1
    60 / 1.001,   // 2
    30.0,         // 3
    30 / 1.001,   // 4
    25.0,         // 5
    24.0,         // 6
    24 / 1.001,   // 7
    50.0,         // 8
    48.0,         // 9
    48 / 1.001,   // 10
    120.0,        // 11
    120 / 1.001,  // 12
    15.0,         // 13
    15 / 1.001,   // 14
    19.0,         // 15
    19 / 1.001,   // 16
    18.0,         // 17
    18 / 1.001,   // 18
};

}  // namespace

double AJA_FramesPerSecond(NTV2FrameRate rate) {
    const std::size_t number = static_cast<std::size_t>(rate);
    // Row 0 doubles as the fallback: 19 or more, and a negative number made huge by the cast, land
    // there.
    return kFramesPerSecond[number < std::size(kFramesPerSecond) ? number : 0];
}
