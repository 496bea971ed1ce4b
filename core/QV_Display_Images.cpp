// Image creation by the display object.
#include <optional>
#include <string>

#include "QVInt32.h"
#include "QV_Display_Internal.h"
#include "QV_XIImage_Internal.h"

namespace {

// An unknown type gives no value instead of some code, which CreateDeviceImage turns into
// QV_STATUS_BAD_ARGUMENT.
std::optional<int32_t> PixelCodeOfType(int32_t pixelType) {
    switch (pixelType) {
    case QV_PIXEL_TYPE_BGRA: return QV_PIXEL_CODE_BGRA;
    case QV_PIXEL_TYPE_ARGB: return QV_PIXEL_CODE_ARGB;
    case QV_PIXEL_TYPE_128BIT: return QV_PIXEL_CODE_128BIT;
    case QV_PIXEL_TYPE_RGBA: return QV_PIXEL_CODE_RGBA;
    default: return std::nullopt;
    }
}

// Width x bits / 8 in wrapping 32-bit arithmetic, truncating toward zero.
int32_t RowBytesOf(int32_t width, int32_t pixelCode) {
    // The product is formed unsigned because signed overflow would be undefined. 1920 pixels of 32
    // bits give 61440 bits and 7680 bytes; 67108864 pixels give 2^31 bits, which wraps to -2^31
    // and yields -268435456.
    const uint32_t bits = static_cast<uint32_t>(width) *
                          static_cast<uint32_t>(QV_BitsPerPixel(pixelCode));
    return QV_WrapToInt32(bits) / 8;
}

}  // namespace

// The new image belongs to the caller.
QV_XIImage* QV_Display_Internal::CreateImage(unsigned char* memory,
                                             int32_t width, int32_t height,
                                             int32_t rowBytes, const char* name,
                                             bool bufferFlag, int32_t pixelCode,
                                             double pixelAspect, double valueB,
                                             bool flagA, bool flagB) {
    return new QV_XIImage_Internal(memory, width, height, rowBytes, name,
                                   bufferFlag, pixelCode, pixelAspect, valueB,
                                   flagA, flagB);
}

// Each check returns before the output pointer is written, so a failed check leaves the caller's
// pointer as it was.
int32_t QV_Display_Internal::CreateDeviceImage(const char* device,
                                               int32_t pixelType,
                                               QV_XIImage** image) {
    if (image == nullptr)
        return QV_STATUS_BAD_ARGUMENT;
    // Also turns away a null device name, from which the string below could not be built.
    if (FindDevice(device) == nullptr)
        return QV_STATUS_NO_DEVICE;
    const std::optional<int32_t> pixelCode = PixelCodeOfType(pixelType);
    if (!pixelCode)
        return QV_STATUS_BAD_ARGUMENT;

    // Uses the name as the caller gave it, so "default" yields "default_default" even when the
    // device found has another name.
    const std::string imageName = std::string(device) + "_default";
    // Size and aspect come from the current mode, whichever device is named. Without a current
    // mode the width, height, row size and aspect are all 0.
    const int32_t width = GetWidth(device);
    *image = CreateImage(nullptr, width, GetHeight(device),
                         RowBytesOf(width, *pixelCode), imageName.c_str(), true,
                         *pixelCode, GetPixelAspect(device), 1.0, false, false);
    return *image != nullptr ? QV_STATUS_OK : QV_STATUS_BAD_ARGUMENT;
}
