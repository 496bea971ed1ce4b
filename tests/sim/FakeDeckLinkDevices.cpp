/*
 * Plays the part of the DeckLink software in finding devices. FakeDeckLinkSoftware registers
 * itself as the class object of the iterator class; a creation request rewinds its single iterator
 * and queries it for the wanted interface, and Next then hands out the listed devices in order.
 */
#include "FakeDeckLinkDevices.h"

#include <utility>

#include "TestComRuntime.h"

FakeDeckLink::FakeDeckLink(std::u16string modelName, FakeDeckLinkOutput* output)
    : FakeUnknown("device", qvcom::IID_IUnknown),
      modelName(std::move(modelName)),
      output(output) {}

qvcom::HRESULT FakeDeckLink::QueryInterface(qvcom::REFIID iid, void** place) {
    if (iid != IID_IDeckLinkOutput)
        return FakeUnknown::QueryInterface(iid, place);
    *place = output != nullptr ? output->HandOut() : nullptr;
    return output != nullptr ? qvcom::S_OK : missingOutputResult;
}

qvcom::HRESULT FakeDeckLink::GetModelName(qvcom::BSTR* place) {
    // The string is a new allocation that the caller has to free. With a failing result nothing is
    // allocated and place stays untouched.
    if (modelNameResult == qvcom::S_OK)
        *place = qvcom::SysAllocString(modelName.c_str());
    return modelNameResult;
}

FakeDeckLinkIterator::FakeDeckLinkIterator()
    : FakeUnknown("device iterator", IID_IDeckLinkIterator),
      nextCalls(0),
      position(0) {}

qvcom::HRESULT FakeDeckLinkIterator::Next(IDeckLink** place) {
    // Counted before the check for the end, so walking two devices to the end gives 3.
    ++nextCalls;
    if (position == devices.size()) {
        *place = nullptr;
        return qvcom::S_FALSE;
    }
    *place = devices[position++]->HandOut();
    return qvcom::S_OK;
}

void FakeDeckLinkIterator::Restart() {
    nextCalls = 0;
    position = 0;
}

FakeDeckLinkSoftware::FakeDeckLinkSoftware() {
    TestComRuntime::RegisterClass(CLSID_CDeckLinkIterator, this);
}

FakeDeckLinkSoftware::~FakeDeckLinkSoftware() { Uninstall(); }

qvcom::HRESULT FakeDeckLinkSoftware::CreateInstance(qvcom::REFIID iid,
                                                    void** place) {
    // Each creation shares this one iterator, so an earlier holder is sent back to the start as
    // well.
    iterator.Restart();
    return iterator.QueryInterface(iid, place);
}

void FakeDeckLinkSoftware::Uninstall() {
    TestComRuntime::UnregisterClass(CLSID_CDeckLinkIterator);
}
