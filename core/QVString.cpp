/*
 * Copies strings with new[] and releases them with delete[], so the two functions must be used as
 * a pair.
 */
#include "QVString.h"

#include <cstring>
#include <new>

char* QV_DuplicateString(const char* text) {
    if (text == nullptr)
        return nullptr;
    std::size_t size = std::strlen(text) + 1;
    char* copy = new (std::nothrow) char[size];
    if (copy != nullptr)
        std::memcpy(copy, text, size);
    return copy;
}

void QV_FreeString(char* text) { delete[] text; }
