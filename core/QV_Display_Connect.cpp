// Connect, disconnect, display, the current-mode getters and the status text.
#include <cstring>
#include <string>

#include "QVTrace.h"
#include "QV_Display_Internal.h"

namespace {

bool IsEmpty(const char* text) { return text == nullptr || text[0] == '\0'; }

bool IsDefault(const char* name) {
    return name != nullptr && std::strcmp(name, "default") == 0;
}

bool IsDisplayablePixelCode(int32_t code) {
    return code == 0 || code == 1 || code == 10 || code == 12;
}

}  // namespace

int32_t QV_Display_Internal::Connect(const char* device, const char* mode) {
    const int32_t notFound = IsEmpty(device) ? 1 : 2;
    QVTrace("QVconnect('%s', '%s')\n", device, mode);
    if (IsEmpty(mode))
        return Disconnect(device, mode);

    QV_VideoOutput* found = nullptr;
    if (IsEmpty(device) || (IsDefault(device) && IsDefault(mode)))
        found = FirstNamedDevice();
    else
        found = FindDevice(device);
    if (found == nullptr)
        return notFound;

    statusText.clear();
    int32_t result = 0;
    currentMode = found->FindFormat(mode);
    if (currentMode != nullptr) {
        int32_t deviceResult = found->Connect(currentMode);
        if (deviceResult != 0) {
            SetStatusFromResult(deviceResult);
            result = 2000;
        }
    }
    QVTrace("%sconnect: '%s', mode: '%s', status = %s\n", "", found->GetName(),
            mode, statusText.c_str());
    return result;
}

int32_t QV_Display_Internal::Disconnect(const char* device, const char* mode) {
    if (FindDevice(device) == nullptr)
        return IsEmpty(device) ? 1 : 2;
    // The host may pass the device's own name text, which ends with it.
    const std::string deviceName = device;
    statusText.clear();
    DeleteDevices();
    currentMode = nullptr;
    QVTrace("%sconnect: '%s', mode: '%s', status = %s\n", "dis",
            deviceName.c_str(), mode != nullptr ? mode : "none",
            statusText.c_str());
    return 0;
}

// The first device of the list, provided some device has a non-empty name.
QV_VideoOutput* QV_Display_Internal::FirstNamedDevice() {
    const char** names = nullptr;
    int32_t count = ListDevices(&names);
    delete[] names;
    return count > 0 ? devices.front() : nullptr;
}

void QV_Display_Internal::SetStatusFromResult(int32_t result) {
    statusText = std::to_string(result);
}

int32_t QV_Display_Internal::Display(const char* device, QV_XIImage* image) {
    QV_VideoOutput* found = FindDevice(device);
    if (found == nullptr)
        return 2;
    if (image == nullptr || !IsDisplayablePixelCode(image->GetPixelFormat()))
        return 1;
    int32_t result = found->Display(image);
    if (result == 0)
        return 0;
    SetStatusFromResult(result);
    return 2000;
}

const char* QV_Display_Internal::GetStatusText() { return statusText.c_str(); }

bool QV_Display_Internal::GetModeName(const char*, char* buffer,
                                      std::uint64_t length) {
    if (currentMode == nullptr || IsEmpty(currentMode->name))
        return false;
    if (buffer == nullptr && length > 0)
        return false;
    const char* modeName = currentMode->name;
    std::uint64_t nameLength = std::strlen(modeName);
    for (std::uint64_t i = 0; i < length; ++i)
        buffer[i] = i < nameLength ? modeName[i] : '\0';
    return true;
}

int32_t QV_Display_Internal::GetWidth(const char*) {
    return currentMode != nullptr ? currentMode->width : 0;
}

int32_t QV_Display_Internal::GetHeight(const char*) {
    return currentMode != nullptr ? currentMode->height : 0;
}

double QV_Display_Internal::GetPixelAspect(const char*) {
    return currentMode != nullptr ? currentMode->pixelAspect : 0.0;
}
