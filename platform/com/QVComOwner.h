#ifndef QV_COM_OWNER_H
#define QV_COM_OWNER_H

#include <utility>

#include "QVCom.h"

namespace qvcom {

// Holds what a COM call handed out, if anything, and gives it back.
template <class T, void (*GiveBack)(T*)>
class Owner {
public:
    explicit Owner(T* owned = nullptr) : owned(owned) {}
    Owner(Owner&& other) noexcept
        : owned(std::exchange(other.owned, nullptr)) {}
    ~Owner() { Reset(); }

    T* Get() const { return owned; }
    T* operator->() const { return owned; }
    explicit operator bool() const { return owned != nullptr; }

    void Reset(T* replacement = nullptr) {
        if (T* previous = std::exchange(owned, replacement))
            GiveBack(previous);
    }
    // The place, null beforehand, that a call stores its result at.
    T** Receive() {
        Reset();
        return &owned;
    }

private:
    T* owned;
};

template <class Interface>
void ReleaseReference(Interface* object) {
    object->Release();
}

// One reference to an object.
template <class Interface>
using ComPtr = Owner<Interface, ReleaseReference<Interface>>;

// A BSTR.
using ComString = Owner<OLECHAR, SysFreeString>;

}  // namespace qvcom

#endif
