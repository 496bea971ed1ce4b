#ifndef QV_TESTS_FAKE_UNKNOWN_H
#define QV_TESTS_FAKE_UNKNOWN_H

#include <string>
#include <vector>

#include "QVCom.h"

// Counts the references a fake COM object has handed out and not yet got
// back. Fakes belong to the test, not to their references: a count of zero
// destroys nothing, and a negative count shows an excess Release.
class FakeReferenceCount {
public:
    explicit FakeReferenceCount(const char* kind);
    FakeReferenceCount(const FakeReferenceCount&) = delete;
    FakeReferenceCount& operator=(const FakeReferenceCount&) = delete;
    ~FakeReferenceCount();

    int References() const { return references; }

    // Every living fake whose count is not zero, as "kind: count".
    static std::vector<std::string> Outstanding();

protected:
    qvcom::ULONG Add();
    qvcom::ULONG Remove();

private:
    const char* kind;
    int references;
};

// A fake implementing Interface, which answers IUnknown and its own
// interface identifier.
template <class Interface>
class FakeUnknown : public Interface, public FakeReferenceCount {
public:
    FakeUnknown(const char* kind, const qvcom::GUID& ownIid)
        : FakeReferenceCount(kind), ownIid(ownIid) {}

    qvcom::HRESULT QueryInterface(qvcom::REFIID iid, void** place) override {
        if (place == nullptr)
            return qvcom::E_POINTER;
        *place = nullptr;
        if (iid != qvcom::IID_IUnknown && iid != ownIid)
            return qvcom::E_NOINTERFACE;
        *place = HandOut();
        return qvcom::S_OK;
    }
    qvcom::ULONG AddRef() override { return Add(); }
    qvcom::ULONG Release() override { return Remove(); }

    // A new reference for a receiver.
    Interface* HandOut() {
        AddRef();
        return this;
    }

private:
    const qvcom::GUID ownIid;
};

#endif
