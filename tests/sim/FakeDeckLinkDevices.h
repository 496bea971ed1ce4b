#ifndef QV_TESTS_FAKE_DECKLINK_DEVICES_H
#define QV_TESTS_FAKE_DECKLINK_DEVICES_H

#include <cstddef>
#include <string>
#include <vector>

#include "DeckLinkInterfaces.h"
#include "FakeDeckLinkOutput.h"
#include "FakeUnknown.h"
#include "QVComRuntime.h"

// A device that answers its output interface, when it has one.
class FakeDeckLink final : public FakeUnknown<IDeckLink> {
public:
    FakeDeckLink(std::u16string modelName, FakeDeckLinkOutput* output);

    qvcom::HRESULT QueryInterface(qvcom::REFIID iid, void** place) override;
    qvcom::HRESULT GetModelName(qvcom::BSTR* place) override;

    std::u16string modelName;
    qvcom::HRESULT modelNameResult = qvcom::S_OK;
    FakeDeckLinkOutput* output;
    // The answer to a query for an output interface the device lacks.
    qvcom::HRESULT missingOutputResult = qvcom::E_NOINTERFACE;
};

class FakeDeckLinkIterator final : public FakeUnknown<IDeckLinkIterator> {
public:
    FakeDeckLinkIterator();

    qvcom::HRESULT Next(IDeckLink** place) override;
    void Restart();

    std::vector<FakeDeckLink*> devices;
    int nextCalls;

private:
    std::size_t position;
};

// The installed DeckLink software: while it lives and is installed, the
// iterator class is registered and each object created is its iterator,
// started afresh.
class FakeDeckLinkSoftware final : public qvcom::ClassObject {
public:
    FakeDeckLinkSoftware();
    FakeDeckLinkSoftware(const FakeDeckLinkSoftware&) = delete;
    FakeDeckLinkSoftware& operator=(const FakeDeckLinkSoftware&) = delete;
    ~FakeDeckLinkSoftware();

    qvcom::HRESULT CreateInstance(qvcom::REFIID iid, void** place) override;
    void Uninstall();

    FakeDeckLinkIterator iterator;
};

#endif
