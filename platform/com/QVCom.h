#ifndef QV_COM_H
#define QV_COM_H

#include <cstdint>

// The part of the COM runtime that the module uses: the system's own on
// Windows, a stand-in elsewhere. Everything lives in its own namespace so that
// it never meets the Windows SDK's declarations of the same names.
namespace qvcom {

typedef int32_t HRESULT;
typedef uint32_t ULONG;
typedef char16_t OLECHAR;
typedef OLECHAR* BSTR;

// The signed result code of a 32-bit failure pattern.
constexpr HRESULT FailureCode(uint32_t pattern) {
    return -static_cast<HRESULT>(~pattern) - 1;
}

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOINTERFACE = FailureCode(0x80004002u);
constexpr HRESULT E_POINTER = FailureCode(0x80004003u);
constexpr HRESULT E_FAIL = FailureCode(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = FailureCode(0x8007000Eu);
constexpr HRESULT CLASS_E_NOAGGREGATION = FailureCode(0x80040110u);
constexpr HRESULT REGDB_E_CLASSNOTREG = FailureCode(0x80040154u);

constexpr uint32_t CLSCTX_ALL = 23;

struct GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};
typedef const GUID& REFIID;
typedef const GUID& REFCLSID;

constexpr bool operator==(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;
    for (int i = 0; i < 8; ++i) {
        if (a.Data4[i] != b.Data4[i])
            return false;
    }
    return true;
}
constexpr bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }

inline constexpr GUID IID_IUnknown = {
    0x00000000,
    0x0000,
    0x0000,
    {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// Base of every interface. An object lives as long as references to it are
// held; whoever is handed a reference gives it up with Release.
class IUnknown {
public:
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

// Frees a string that an interface handed out; accepts null.
void SysFreeString(BSTR text);

// Creates an object of a registered class and answers the interface asked
// for at the place, which holds null on failure.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, uint32_t context,
                         REFIID iid, void** place);

}  // namespace qvcom

#endif
