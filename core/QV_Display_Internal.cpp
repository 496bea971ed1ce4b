// The device registry: enumeration, lookup, listing and removal.
#include "QV_Display_Internal.h"

#include "QVNames.h"
#include "QVTrace.h"

namespace {

// Backend factories in device-list order; the first device answers to
// "default".
const QV_VideoOutputFactory outputFactories[] = {
    Blackmagic_Video_Output_Create,
    AJA_Video_Output_Create,
    nullptr,
};

}  // namespace

QV_Display_Internal::~QV_Display_Internal() { DeleteDevices(); }

// The status text is emptied even when the list already exists, so each lookup or listing that
// comes through here drops the previous failure. Listed devices are kept until DeleteDevices.
bool QV_Display_Internal::EnumerateDevices() {
    statusText.clear();
    if (enumerated)
        return true;
    try {
        for (const QV_VideoOutputFactory* factory = outputFactories;
             *factory != nullptr; ++factory)
            AddDevicesOf(*factory);
    } catch (...) {
        // Out of memory: the next call starts again from an empty list.
        DeleteDevices();
        // The half-built list is gone by now, so a retry cannot list a device twice.
        throw;
    }
    enumerated = true;
    return true;
}

// The factory makes the first device, and each opened device supplies the one after it through
// Next. The chain ends at null or at the first device that fails to open; that one is destroyed
// and not listed.
void QV_Display_Internal::AddDevicesOf(QV_VideoOutputFactory factory) {
    std::unique_ptr<QV_VideoOutput> device(factory());
    while (device != nullptr && device->Open() == QV_OUTPUT_OK) {
        // Ownership moves to the list first; Next is then asked of the listed device.
        AddDevice(device.release());
        device.reset(devices.back()->Next());
    }
}

bool QV_Display_Internal::AddDevice(QV_VideoOutput* device) {
    // Owned before the list grows, which may run out of memory.
    devices.push_back(std::unique_ptr<QV_VideoOutput>(device));
    return true;
}

QV_VideoOutput* QV_Display_Internal::FirstDevice() const {
    return devices.empty() ? nullptr : devices.front().get();
}

// The first match wins when names repeat, and a null name matches nothing.
QV_VideoOutput* QV_Display_Internal::DeviceNamed(const char* name) const {
    for (const auto& device : devices) {
        if (QV_IsSameName(device->GetName(), name))
            return device.get();
    }
    return nullptr;
}

// A device actually named "default" takes precedence over the first in the list.
QV_VideoOutput* QV_Display_Internal::FindDevice(const char* name) {
    EnumerateDevices();
    QV_VideoOutput* found = DeviceNamed(name);
    return found == nullptr && QV_IsDefault(name) ? FirstDevice() : found;
}

// Each name is traced before its device is destroyed, since the text belongs to the device.
// Clearing the flag makes the next EnumerateDevices build the list afresh.
void QV_Display_Internal::DeleteDevices() {
    for (auto& device : devices) {
        QVTrace("deleting device '%s'\n", device->GetName());
        device.reset();
    }
    devices.clear();
    enumerated = false;
}

// The caller frees the array with delete[], but its strings live only as long as the devices. It
// is zero-filled with one spare slot, so a null follows the last name: three devices, one of them
// unnamed, give a count of 2 and two nulls.
int32_t QV_Display_Internal::ListDevices(const char*** names) {
    EnumerateDevices();
    if (names == nullptr || devices.empty())
        return 0;
    const char** array = new const char*[devices.size() + 1]();
    int32_t count = 0;
    for (const auto& device : devices) {
        if (!QV_IsEmpty(device->GetName()))
            array[count++] = device->GetName();
    }
    *names = array;
    return count;
}

// Unlike FindDevice, this neither enumerates nor resolves "default": before the list is built it
// answers 0, and only an empty name selects the first device.
int32_t QV_Display_Internal::ListModes(const char* device,
                                       const char*** names) {
    QV_VideoOutput* found =
        QV_IsEmpty(device) ? FirstDevice() : DeviceNamed(device);
    if (names == nullptr || found == nullptr)
        return 0;
    return found->GetFormatNames(names);
}

// Reports on the list as it stands and does not build it.
bool QV_Display_Internal::HasDevices() {
    return enumerated && !devices.empty();
}
