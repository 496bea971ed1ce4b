#ifndef QV_COM_RUNTIME_H
#define QV_COM_RUNTIME_H

#include <cstddef>

#include "QVCom.h"

// What the COM layer needs from its environment. The definitions are chosen
// at link time: the module links a registry without classes, test programs
// one they fill.
namespace qvcom {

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
