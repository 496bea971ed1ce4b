/*
 * Answers the ANSI code page conversion with the Windows-1252 one, arguments unchanged.
 */
#include "QVAnsiCodePage.h"

namespace qvos {

int WideToAnsiCodePage(const char16_t* text, int length, char* buffer,
                       int size) {
    return WideToWindows1252(text, length, buffer, size);
}

}  // namespace qvos
