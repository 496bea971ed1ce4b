// The rules for device and mode names, any of which may be absent (null).
#ifndef QV_NAMES_H
#define QV_NAMES_H

#include <cstring>

inline bool QV_IsEmpty(const char* name) {
    return name == nullptr || name[0] == '\0';
}

// Byte for byte; an absent name equals none.
inline bool QV_IsSameName(const char* a, const char* b) {
    return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

inline bool QV_IsDefault(const char* name) {
    return QV_IsSameName(name, "default");
}

#endif
