// Connect, disconnect, display, the current-mode getters and the status text.
#include <cstring>
#include <string>

#include "QVNames.h"
#include "QVTrace.h"
#include "QV_Display_Internal.h"
#include "QV_XIImage_Internal.h"

namespace {

constexpr char kConnectExitTrace[] =
    "%sconnect: '%s', mode: '%s', status = %s\n";

// A missing or empty name is a bad argument; a name that matches nothing means there is no such
// device.
int32_t NotFoundStatus(const char* device) {
    return QV_IsEmpty(device) ? QV_STATUS_BAD_ARGUMENT : QV_STATUS_NO_DEVICE;
}

}  // namespace

// An empty mode asks for a disconnect. A mode that the device does not list still gives
// QV_STATUS_OK: the backend is not called, currentMode becomes null, and the getters then answer
// 0.
int32_t QV_Display_Internal::Connect(const char* device, const char* mode) {
    QVTrace("QVconnect('%s', '%s')\n", device, mode);
    if (QV_IsEmpty(mode))
        return Disconnect(device, mode);
    QV_VideoOutput* found = DeviceToConnect(device, mode);
    if (found == nullptr)
        return NotFoundStatus(device);

    currentMode = found->FindFormat(mode);
    const int32_t status = Report(
        currentMode != nullptr ? found->Connect(currentMode) : QV_OUTPUT_OK);
    // The lookup above emptied the status text, so a text traced here comes from this connect.
    QVTrace(kConnectExitTrace, "", found->GetName(), mode, statusText.c_str());
    return status;
}

QV_VideoOutput* QV_Display_Internal::DeviceToConnect(const char* device,
                                                     const char* mode) {
    // A device "default" with mode "default" takes the first device at once. With a mode such as
    // "1080p 25.00" it goes through FindDevice, where a device that is really named "default"
    // comes first.
    const bool takesFirst =
        QV_IsEmpty(device) || (QV_IsDefault(device) && QV_IsDefault(mode));
    if (!takesFirst)
        return FindDevice(device);
    // The first device, named or not, provided that some device has a name.
    const char** names = nullptr;
    // The array is the caller's to delete, but the strings in it belong to the devices. With no
    // devices the pointer stays null, which delete[] accepts.
    const int32_t named = ListDevices(&names);
    delete[] names;
    return named > 0 ? FirstDevice() : nullptr;
}

// Drops the whole device list, not just the named device; the next lookup enumerates again.
// currentMode points into a device's format list and has to be cleared along with it.
int32_t QV_Display_Internal::Disconnect(const char* device, const char* mode) {
    // A null name matches no device and leaves here, so the string below is never built from null.
    if (FindDevice(device) == nullptr)
        return NotFoundStatus(device);
    // The host may pass the device's own name text, which ends with it.
    const std::string deviceName = device;
    DeleteDevices();
    currentMode = nullptr;
    QVTrace(kConnectExitTrace, "dis", deviceName.c_str(),
            mode != nullptr ? mode : "none", statusText.c_str());
    return QV_STATUS_OK;
}

// The device is checked before the image, so a call with both wrong answers QV_STATUS_NO_DEVICE.
// An image whose format has no bit count never reaches the backend.
int32_t QV_Display_Internal::Display(const char* device, QV_XIImage* image) {
    QV_VideoOutput* found = FindDevice(device);
    if (found == nullptr)
        return QV_STATUS_NO_DEVICE;
    if (image == nullptr || QV_BitsPerPixel(image->GetPixelFormat()) == 0)
        return QV_STATUS_BAD_ARGUMENT;
    return Report(found->Display(image));
}

// The text is the result code in decimal. Success leaves the text alone; EnumerateDevices is what
// empties it.
int32_t QV_Display_Internal::Report(int32_t deviceResult) {
    if (deviceResult == QV_OUTPUT_OK)
        return QV_STATUS_OK;
    statusText = std::to_string(deviceResult);
    return QV_STATUS_DEVICE_FAILED;
}

const char* QV_Display_Internal::GetStatusText() { return statusText.c_str(); }

// Fills all of the buffer: "1080p 25.00" has 11 characters, so a length of 16 adds five NULs, and
// a terminator needs a length of at least 12. A null buffer is accepted with length 0, to ask
// whether there is a name.
bool QV_Display_Internal::GetModeName(const char*, char* buffer,
                                      std::uint64_t length) {
    const char* modeName =
        currentMode != nullptr ? currentMode->name.Text() : nullptr;
    if (QV_IsEmpty(modeName) || (buffer == nullptr && length > 0))
        return false;
    const std::uint64_t nameLength = std::strlen(modeName);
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
