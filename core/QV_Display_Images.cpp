// Image creation by the display object.
#include <string>

#include "QVInt32.h"
#include "QV_Display_Internal.h"
#include "QV_XIImage_Internal.h"

namespace {

// Pixel code of a device-image pixel type, or -1 for an unknown type.
int32_t PixelCodeOfType(int32_t pixelType) {
    switch (pixelType) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 12;
    case 3: return 10;
    default: return -1;
    }
}

}  // namespace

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

int32_t QV_Display_Internal::CreateDeviceImage(const char* device,
                                               int32_t pixelType,
                                               QV_XIImage** image) {
    if (image == nullptr)
        return 1;
    if (FindDevice(device) == nullptr)
        return 2;
    std::string imageName = std::string(device) + "_default";
    int32_t pixelCode = PixelCodeOfType(pixelType);
    if (pixelCode < 0)
        return 1;

    int32_t width = GetWidth(device);
    int32_t height = GetHeight(device);
    double pixelAspect = GetPixelAspect(device);
    // width x bits / 8 in wrapping 32-bit arithmetic, truncating toward zero.
    uint32_t bits = static_cast<uint32_t>(width) *
                    static_cast<uint32_t>(QV_BitsPerPixel(pixelCode));
    int32_t rowBytes = QV_WrapToInt32(bits) / 8;

    QV_XIImage* created =
        CreateImage(nullptr, width, height, rowBytes, imageName.c_str(), true,
                    pixelCode, pixelAspect, 1.0, false, false);
    *image = created;
    return created != nullptr ? 0 : 1;
}
