#include <climits>
#include <cstddef>
#include <string>

#include "QVAnsiCodePage.h"

namespace qvos {

namespace {

const char kDefaultCharacter = '?';

// The characters of the bytes 0x80 to 0x9F. The five bytes the code page
// leaves unassigned stand for the control characters of the same value.
const char16_t kBytes80To9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char ByteOf(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(static_cast<unsigned char>(c));
    for (int i = 0; i < 32; ++i) {
        if (kBytes80To9F[i] == c)
            return static_cast<char>(static_cast<unsigned char>(0x80 + i));
    }
    return kDefaultCharacter;
}

}  // namespace

int WideToWindows1252(const char16_t* text, int length, char* buffer,
                      int size) {
    if (text == nullptr || length == 0 || length < -1 || size < 0 ||
        (size > 0 && buffer == nullptr))
        return 0;
    const std::size_t count = length == -1
                                  ? std::char_traits<char16_t>::length(text) + 1
                                  : static_cast<std::size_t>(length);
    // One byte per 16-bit unit.
    if (count > static_cast<std::size_t>(INT_MAX))
        return 0;
    if (size == 0)
        return static_cast<int>(count);
    if (count > static_cast<std::size_t>(size))
        return 0;
    for (std::size_t i = 0; i < count; ++i)
        buffer[i] = ByteOf(text[i]);
    return static_cast<int>(count);
}

}  // namespace qvos
