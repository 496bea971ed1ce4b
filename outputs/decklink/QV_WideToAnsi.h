#ifndef QV_WIDE_TO_ANSI_H
#define QV_WIDE_TO_ANSI_H

#include <memory>

// A copy of 16-bit text in the system's ANSI code page. Null or
// unconvertible text gives the empty string; the answer is null only when no
// memory can be had.
std::unique_ptr<char[]> QV_WideToAnsi(const char16_t* text);

#endif
