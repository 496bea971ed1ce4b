/*
 * Gives each mode name its own heap buffer through CopyOf, which answers null both for a null text
 * and when memory runs out.
 */
#include "QVModeName.h"

#include <cstring>
#include <new>

namespace {

std::unique_ptr<char[]> CopyOf(const char* text) {
    if (text == nullptr)
        return nullptr;
    const std::size_t size = std::strlen(text) + 1;
    std::unique_ptr<char[]> copy(new (std::nothrow) char[size]);
    if (copy != nullptr)
        std::memcpy(copy.get(), text, size);
    return copy;
}

}  // namespace

QVModeName::QVModeName(const char* name)
    : text(CopyOf(name != nullptr ? name : "???")) {}

QVModeName::QVModeName(const QVModeName& other) : text(CopyOf(other.Text())) {}

QVModeName& QVModeName::operator=(const QVModeName& other) {
    // The copy is finished before the old text is released, so assigning a name to itself works.
    return *this = QVModeName(other.Text());
}
