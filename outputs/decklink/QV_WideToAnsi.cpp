/*
 * Converts in two calls: the first measures, the second fills a zeroed buffer with one spare byte,
 * which keeps the text terminated.
 */
#include "QV_WideToAnsi.h"

#include <cstddef>
#include <new>

#include "QVAnsiCodePage.h"

std::unique_ptr<char[]> QV_WideToAnsi(const char16_t* text) {
    const int size = qvos::WideToAnsiCodePage(text, -1, nullptr, 0);
    std::unique_ptr<char[]> buffer(
        new (std::nothrow) char[static_cast<std::size_t>(size) + 1]());
    if (buffer != nullptr)
        qvos::WideToAnsiCodePage(text, -1, buffer.get(), size);
    return buffer;
}
