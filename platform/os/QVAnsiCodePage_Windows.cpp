/*
 * Hands the conversion to WideCharToMultiByte and returns its answer unchanged.
 */
#include <windows.h>

#include "QVAnsiCodePage.h"

namespace qvos {

int WideToAnsiCodePage(const char16_t* text, int length, char* buffer,
                       int size) {
    // The cast below reinterprets the text in place, so both types need the same size.
    static_assert(sizeof(WCHAR) == sizeof(char16_t), "16-bit wide characters");
    return ::WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWCH>(text),
                                 length, buffer, size, nullptr, nullptr);
}

}  // namespace qvos
