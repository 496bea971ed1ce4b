#ifndef QV_COM_RUNTIME_H
#define QV_COM_RUNTIME_H

#include <cstddef>

#include "QVCom.h"

// The stand-in for the COM runtime, and what it needs from its environment:
// the Linux module links a registry without classes, test programs one they
// fill. Its classes are in-process and cannot be aggregated.
namespace qvcom {

// A new string for SysFreeString; null for null.
BSTR SysAllocString(const OLECHAR* text);

// A class whose objects the runtime can create.
class ClassObject {
public:
    // Creates an object and answers the interface asked for at the place.
    virtual HRESULT CreateInstance(REFIID iid, void** place) = 0;

protected:
    ~ClassObject() = default;
};

// The registered class, or null.
ClassObject* FindClassObject(REFCLSID clsid);

// Memory of BSTR strings.
void* AllocateStringBlock(std::size_t bytes);
void FreeStringBlock(void* block);

}  // namespace qvcom

#endif
