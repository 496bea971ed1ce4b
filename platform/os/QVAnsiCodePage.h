#ifndef QV_ANSI_CODE_PAGE_H
#define QV_ANSI_CODE_PAGE_H

namespace qvos {

// Converts 16-bit text to the system's ANSI code page, the way
// WideCharToMultiByte does with CP_ACP, no flags and the system's default
// character. A length of -1 takes the text up to and including its NUL.
// With a size of 0 nothing is written and the answer is the byte count the
// conversion needs; otherwise the answer is the byte count written. 0 means
// failure: null text, or a buffer too small for the whole result.
int WideToAnsiCodePage(const char16_t* text, int length, char* buffer,
                       int size);

// The same conversion to Windows-1252, with '?' for every 16-bit unit that
// the code page lacks (so two for a surrogate pair). Systems without an ANSI
// code page of their own use it.
int WideToWindows1252(const char16_t* text, int length, char* buffer, int size);

}  // namespace qvos

#endif
