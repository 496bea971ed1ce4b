/*
 * Builds a DeckLink driver out of plain function tables and offers it to the system's COM. The
 * constructor replaces the failing default slots of each object, and Register publishes the
 * factory. A client then goes from factory to iterator, device and output, and from there to the
 * modes and the frame. The slot functions capture nothing: they reach the shared state, such as
 * the mode position, frame bytes and call log, through the object's `driver` pointer.
 */
#include "SlotDriver.h"

#include <gtest/gtest.h>
#include <oleauto.h>

namespace {

const wchar_t kIteratorClass[] = L"{87D2693F-8D4A-45C7-B43F-10ACBA25E68F}";
const wchar_t kIteratorInterface[] = L"{50FB36CD-3063-4B73-BDBB-958087F2D8BA}";
const wchar_t kOutputInterface[] = L"{CC5C8A6E-3F2F-4B3A-87EA-FD78AF300564}";

// A text that does not parse fails the running test, so a mistyped identifier is not mistaken for
// a refused interface.
GUID Guid(const wchar_t* text) {
    GUID guid = {};
    EXPECT_EQ(IIDFromString(text, &guid), S_OK);
    return guid;
}

// The place is cleared first, so a refused query leaves null there, as COM demands. `object` is
// the one handed out, which need not be the one that was asked.
HRESULT HandOutIf(bool offered, SlotObject& object, void** place) {
    *place = nullptr;
    return offered ? object.HandOut(place) : E_NOINTERFACE;
}

// The string is a fresh allocation that the caller has to free with SysFreeString.
HRESULT HandOutString(const wchar_t* text, BSTR* place) {
    *place = SysAllocString(text);
    return S_OK;
}

}  // namespace

// Slot 0 keeps the failing function too, until DefineDevice gives the factory and the device a
// QueryInterface.
SlotObject::SlotObject(SlotDriver* driver) : driver(driver) {
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        Set(slot, [](SlotObject*) {
            ADD_FAILURE() << "call of a slot that the module has no use for";
            return E_NOTIMPL;
        });
    // Reaching zero destroys nothing, because the objects are members of the driver. One Release
    // too many therefore shows as a count of -1.
    Set(1, [](SlotObject* self) { return ++self->references; });
    Set(2, [](SlotObject* self) { return --self->references; });
}

HRESULT SlotObject::HandOut(void** place) {
    ++references;
    *place = this;
    return S_OK;
}

SlotDriver::SlotDriver() {
    DefineDevice();
    DefineModes();
    DefineOutput();
    DefineFrame();
}

SlotDriver::~SlotDriver() {
    // The value stays 0 if Register was not called. Revoking in the destructor body comes before
    // the members go, so COM can still release the factory.
    if (registration != 0)
        CoRevokeClassObject(registration);
}

HRESULT SlotDriver::Register() {
    // The cast works because an object starts with its table pointer, which is all that COM looks
    // at.
    return CoRegisterClassObject(
        Guid(kIteratorClass), reinterpret_cast<IUnknown*>(&factory),
        CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &registration);
}

// The factory is left out, since COM itself holds references to it while it is registered.
std::vector<int> SlotDriver::References() const {
    return {iterator.references,     device.references,   output.references,
            modeIterator.references, modes[0].references, modes[1].references,
            frame.references};
}

void SlotDriver::DefineDevice() {
    // QueryInterface, CreateInstance
    factory.Set(0, [](SlotObject* self, REFIID iid, void** place) {
        return HandOutIf(iid == IID_IUnknown || iid == IID_IClassFactory, *self,
                         place);
    });
    factory.Set(3, [](SlotObject* self, void*, REFIID iid, void** place) {
        return HandOutIf(iid == Guid(kIteratorInterface),
                         self->driver->iterator, place);
    });
    // Next
    iterator.Set(3, [](SlotObject* self, void** place) {
        // Hands out the same device on every call; no position is kept and no end is reported.
        return self->driver->device.HandOut(place);
    });
    // QueryInterface, GetModelName
    device.Set(0, [](SlotObject* self, REFIID iid, void** place) {
        // The output is an object of its own, so its references are counted apart from the
        // device's.
        return HandOutIf(iid == Guid(kOutputInterface), self->driver->output,
                         place);
    });
    device.Set(3, [](SlotObject*, BSTR* name) {
        return HandOutString(L"Slot Monitor", name);
    });
}

void SlotDriver::DefineModes() {
    // Next
    modeIterator.Set(3, [](SlotObject* self, void** place) {
        SlotDriver& driver = *self->driver;
        *place = nullptr;
        // Calls one and two hand out modes[0] and modes[1]; from the third on, nextMode stays at 2
        // and the caller gets null with S_FALSE.
        return driver.nextMode < 2
                   ? driver.modes[driver.nextMode++].HandOut(place)
                   : S_FALSE;
    });
    // GetName, GetDisplayMode, GetWidth, GetHeight
    modes[0].Set(3, [](SlotObject*, BSTR* name) {
        return HandOutString(L"HD 1080p 25", name);
    });
    // The identifiers 100 and 200 differ so that the logged EnableVideoOutput call tells which
    // mode was chosen.
    modes[0].Set(4, [](SlotObject*) { return 100; });
    modes[0].Set(5, [](SlotObject*) { return 1920; });
    modes[0].Set(6, [](SlotObject*) { return 1080; });
    modes[1].Set(
        3, [](SlotObject*, BSTR* name) { return HandOutString(L"PAL", name); });
    modes[1].Set(4, [](SlotObject*) { return 200; });
    modes[1].Set(5, [](SlotObject*) { return 720; });
    modes[1].Set(6, [](SlotObject*) { return 576; });
    // GetFrameRate
    for (SlotObject& mode : modes)
        mode.Set(7, [](SlotObject*, int64_t* duration, int64_t* scale) {
            *duration = 1000;
            *scale = 25000;
            // 25000 / 1000 gives 25 frames per second for both modes.
            return S_OK;
        });
}

void SlotDriver::DefineOutput() {
    using std::to_string;
    // GetDisplayModeIterator
    output.Set(4, [](SlotObject* self, void** place) {
        // The position belongs to the driver, not to the iterator, so it must be rewound for each
        // new walk.
        self->driver->nextMode = 0;
        return self->driver->modeIterator.HandOut(place);
    });
    output.Set(6, [](SlotObject* self, uint32_t mode, uint32_t flags) {
        self->driver->calls.push_back("EnableVideoOutput " + to_string(mode) +
                                      " " + to_string(flags));
        return S_OK;
    });
    output.Set(7, [](SlotObject* self) {
        self->driver->calls.push_back("DisableVideoOutput");
        return S_OK;
    });
    output.Set(
        9, [](SlotObject* self, int32_t width, int32_t height, int32_t rowBytes,
              uint32_t format, uint32_t flags, void** place) {
            SlotDriver& driver = *self->driver;
            driver.calls.push_back("CreateVideoFrame " + to_string(width) +
                                   " " + to_string(height) + " " +
                                   to_string(rowBytes) + " " +
                                   to_string(format) + " " + to_string(flags));
            driver.frameRowBytes = rowBytes;
            // The cast comes before the multiplication to keep it out of 32 bits. There is one
            // frame only: creating another clears its bytes and invalidates pointers that GetBytes
            // gave out.
            driver.frameBytes.assign(
                static_cast<std::size_t>(rowBytes) * height, 0);
            return driver.frame.HandOut(place);
        });
    output.Set(11, [](SlotObject* self, SlotObject* displayed) {
        SlotDriver& driver = *self->driver;
        driver.calls.push_back("DisplayVideoFrameSync");
        // A copy, so that later drawing into the frame leaves the displayed picture as it was.
        driver.shown = driver.frameBytes;
        return displayed == &driver.frame ? S_OK : E_INVALIDARG;
    });
}

void SlotDriver::DefineFrame() {
    // GetRowBytes, GetBytes
    frame.Set(5, [](SlotObject* self) { return self->driver->frameRowBytes; });
    // Gives out the live buffer, which the driver keeps owning. It has a size only after
    // CreateVideoFrame.
    frame.Set(8, [](SlotObject* self, void** place) {
        *place = self->driver->frameBytes.data();
        return S_OK;
    });
}
