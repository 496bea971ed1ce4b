#include "QV_Display_Internal.h"

#include <cstring>
#include <memory>

#include "QVTrace.h"

namespace {

// Backend factories in device-list order; the first device answers to
// "default".
const QV_VideoOutputFactory outputFactories[] = {
    Blackmagic_Video_Output_Create,
    AJA_Video_Output_Create,
    nullptr,
};

bool IsDefault(const char* name) {
    return name != nullptr && std::strcmp(name, "default") == 0;
}

}  // namespace

QV_Display_Internal::QV_Display_Internal()
    : enumerated(false), currentMode(nullptr) {}

QV_Display_Internal::~QV_Display_Internal() { DeleteDevices(); }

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
        throw;
    }
    enumerated = true;
    return true;
}

void QV_Display_Internal::AddDevicesOf(QV_VideoOutputFactory factory) {
    std::unique_ptr<QV_VideoOutput> device(factory());
    while (device != nullptr && device->Open() == QV_OUTPUT_OK) {
        AddDevice(device.get());
        QV_VideoOutput* added = device.release();
        device.reset(added->Next());
    }
}

bool QV_Display_Internal::AddDevice(QV_VideoOutput* device) {
    devices.push_back(device);
    return true;
}

QV_VideoOutput* QV_Display_Internal::FindDevice(const char* name) {
    EnumerateDevices();
    if (name == nullptr)
        return nullptr;
    for (QV_VideoOutput* device : devices) {
        const char* deviceName = device->GetName();
        if (deviceName != nullptr && std::strcmp(deviceName, name) == 0)
            return device;
    }
    if (!devices.empty() && IsDefault(name))
        return devices.front();
    return nullptr;
}

void QV_Display_Internal::DeleteDevices() {
    for (QV_VideoOutput* device : devices) {
        QVTrace("deleting device '%s'\n", device->GetName());
        delete device;
    }
    devices.clear();
    enumerated = false;
}

int32_t QV_Display_Internal::ListDevices(const char*** names) {
    EnumerateDevices();
    if (names == nullptr || devices.empty())
        return 0;
    const char** array = new const char*[devices.size() + 1]();
    int32_t count = 0;
    for (QV_VideoOutput* device : devices) {
        const char* deviceName = device->GetName();
        if (deviceName != nullptr && deviceName[0] != '\0')
            array[count++] = deviceName;
    }
    *names = array;
    return count;
}

int32_t QV_Display_Internal::ListModes(const char* device,
                                       const char*** names) {
    if (names == nullptr || devices.empty())
        return 0;
    QV_VideoOutput* found = nullptr;
    if (device == nullptr || device[0] == '\0') {
        found = devices.front();
    } else {
        for (QV_VideoOutput* candidate : devices) {
            const char* deviceName = candidate->GetName();
            if (deviceName != nullptr && std::strcmp(deviceName, device) == 0) {
                found = candidate;
                break;
            }
        }
    }
    if (found == nullptr)
        return 0;
    return found->GetFormatNames(names);
}

bool QV_Display_Internal::HasDevices() {
    return enumerated && !devices.empty();
}
