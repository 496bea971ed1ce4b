// The system's COM runtime. The host initialises it; the module never does.

// First: the system's headers define macros of the names declared here.
#include "QVCom.h"

#include <objbase.h>
#include <oleauto.h>

static_assert(sizeof(qvcom::GUID) == sizeof(GUID), "the system's layout");
static_assert(sizeof(qvcom::OLECHAR) == sizeof(OLECHAR), "16-bit characters");

namespace qvcom {

void SysFreeString(BSTR text) {
    ::SysFreeString(reinterpret_cast<::BSTR>(text));
}

HRESULT CoCreateInstance(const GUID& clsid, IUnknown* outer, uint32_t context,
                         const GUID& iid, void** place) {
    return ::CoCreateInstance(reinterpret_cast<const ::GUID&>(clsid),
                              reinterpret_cast<::IUnknown*>(outer), context,
                              reinterpret_cast<const ::GUID&>(iid), place);
}

}  // namespace qvcom
