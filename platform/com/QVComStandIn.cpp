/*
 * Builds strings and creates objects on top of the class lookup and block allocator that the
 * environment links in. A string is handed out as a pointer past its length prefix, so
 * SysAllocString and SysFreeString must agree on the size of that prefix.
 */
#include <cstring>
#include <string>

#include "QVComRuntime.h"

namespace qvcom {

namespace {

// A BSTR carries its byte length, without the terminating NUL, in front of
// its first character.
typedef uint32_t StringLength;

}  // namespace

BSTR SysAllocString(const OLECHAR* text) {
    if (text == nullptr)
        return nullptr;
    // For "abc" the text takes 6 bytes and the block 4 + 6 + 2 = 12; the stored length is 6.
    const std::size_t textBytes =
        std::char_traits<OLECHAR>::length(text) * sizeof(OLECHAR);
    unsigned char* block = static_cast<unsigned char*>(AllocateStringBlock(
        sizeof(StringLength) + textBytes + sizeof(OLECHAR)));
    if (block == nullptr)
        return nullptr;
    const StringLength length = static_cast<StringLength>(textBytes);
    std::memcpy(block, &length, sizeof length);
    std::memcpy(block + sizeof length, text, textBytes + sizeof(OLECHAR));
    return reinterpret_cast<BSTR>(block + sizeof length);
}

void SysFreeString(BSTR text) {
    if (text == nullptr)
        return;
    FreeStringBlock(reinterpret_cast<unsigned char*>(text) -
                    sizeof(StringLength));
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, uint32_t, REFIID iid,
                         void** place) {
    if (place == nullptr)
        return E_POINTER;
    *place = nullptr;
    // The place is already null here, so both early failures below leave no stale pointer behind.
    if (outer != nullptr)
        return CLASS_E_NOAGGREGATION;
    ClassObject* classObject = FindClassObject(clsid);
    if (classObject == nullptr)
        return REGDB_E_CLASSNOTREG;
    return classObject->CreateInstance(iid, place);
}

}  // namespace qvcom
