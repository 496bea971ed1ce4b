#ifndef QV_INT32_H
#define QV_INT32_H

#include <cstdint>

// The signed 32-bit value of a 32-bit pattern: wrap-around arithmetic in
// unsigned integers, converted back without undefined behaviour.
inline int32_t QV_WrapToInt32(uint32_t value) {
    return value <= 0x7FFFFFFFu ? static_cast<int32_t>(value)
                                : -static_cast<int32_t>(~value) - 1;
}

#endif
