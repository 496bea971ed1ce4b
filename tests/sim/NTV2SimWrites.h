#ifndef QV_TESTS_NTV2_SIM_WRITES_H
#define QV_TESTS_NTV2_SIM_WRITES_H

#include <ostream>
#include <vector>

#include "NTV2SimBoard.h"

namespace ntv2sim {

// A register write as tests compare it: number, value, mask and shift.
struct Write {
    ULWord registerNumber;
    ULWord value;
    ULWord mask;
    ULWord shift;

    bool operator==(const Write& other) const {
        return registerNumber == other.registerNumber && value == other.value &&
               mask == other.mask && shift == other.shift;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Write& write) {
    return out << "{" << write.registerNumber << ", 0x" << std::hex
               << write.value << ", 0x" << write.mask << std::dec << ", "
               << write.shift << "}";
}

// The writes that the board accepted, in order.
inline std::vector<Write> AcceptedWrites(const SimBoard& board) {
    std::vector<Write> result;
    for (const RegisterWrite& write : board.Writes()) {
        if (write.accepted)
            result.push_back(
                {write.registerNumber, write.value, write.mask, write.shift});
    }
    return result;
}

constexpr ULWord kFullMask = 0xFFFFFFFF;

}  // namespace ntv2sim

#endif
