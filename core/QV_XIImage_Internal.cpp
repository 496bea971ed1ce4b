/*
 * Holds an image's fixed geometry beside pixel memory that is its own, borrowed or absent, and
 * destroys the image with its last reference. Allocating and attaching first drop the present
 * block through the routine that the destructor also runs; the ownership flag decides there
 * between freeing and handing back. Only the reference count is atomic.
 */
#include "QV_XIImage_Internal.h"

#include <new>

#include "QVInt32.h"

namespace {

struct PixelBits {
    int32_t pixelCode;
    int32_t bitsPerPixel;
};

const PixelBits pixelBitsTable[] = {
    {QV_PIXEL_CODE_BGRA, 32},
    {QV_PIXEL_CODE_ARGB, 32},
    {QV_PIXEL_CODE_RGBA, 32},
    {QV_PIXEL_CODE_128BIT, 128},
};

}  // namespace

int32_t QV_BitsPerPixel(int32_t pixelCode) {
    for (const PixelBits& row : pixelBitsTable) {
        if (row.pixelCode == pixelCode)
            return row.bitsPerPixel;
    }
    return 0;
}

// The creator holds the first reference. Memory passed here is borrowed without a callback, so the
// image neither frees it nor reports its end.
QV_XIImage_Internal::QV_XIImage_Internal(unsigned char* memory, int32_t width,
                                         int32_t height, int32_t rowBytes,
                                         const char* name, bool bufferFlag,
                                         int32_t pixelCode, double pixelAspect,
                                         double valueB, bool flagA, bool flagB)
    : data(memory),
      width(width),
      height(height),
      rowBytes(rowBytes),
      bitsPerPixel(QV_BitsPerPixel(pixelCode)),
      pixelCode(pixelCode),
      pixelAspect(pixelAspect),
      valueB(valueB),
      flagA(flagA),
      flagB(flagB),
      valueC(0.0),
      name(name != nullptr ? name : ""),
      bufferFlag(bufferFlag),
      ownsBuffer(false),
      refCount(1),
      releaseCallback(nullptr) {}

QV_XIImage_Internal::~QV_XIImage_Internal() {
    // Not through the virtual slot: a derived part is already gone here.
    QV_XIImage_Internal::ReleaseBuffer();
}

int32_t QV_XIImage_Internal::AddRef() {
    uint32_t count = static_cast<uint32_t>(refCount.fetch_add(1)) + 1u;
    return QV_WrapToInt32(count + 1u);
}

int32_t QV_XIImage_Internal::Release() {
    // Kept in a local because refCount is gone after the delete. For the last reference it is 0,
    // and 0 - 1 wraps to 0xFFFFFFFF, answered as -1.
    uint32_t count = static_cast<uint32_t>(refCount.fetch_sub(1)) - 1u;
    if (count == 0)
        delete this;
    return QV_WrapToInt32(count - 1u);
}

int32_t QV_XIImage_Internal::AllocateBuffer() {
    ReleaseBuffer();
    // The casts make a negative row size huge: -7680 becomes 4294959616, which times 1080 rows
    // exceeds the limit, so nothing is allocated.
    uint64_t size = static_cast<uint64_t>(static_cast<uint32_t>(rowBytes)) *
                    static_cast<uint32_t>(height);
    // A size beyond 32 bits cannot be had; the image is left without memory.
    data =
        size <= 0xFFFFFFFFu ? new (std::nothrow) unsigned char[size] : nullptr;
    // Set even when allocation failed: deleting null does nothing, and this keeps an own block
    // from a callback left by an earlier attachment.
    ownsBuffer = true;
    return data != nullptr ? QV_STATUS_OK : QV_STATUS_BAD_ARGUMENT;
}

int32_t QV_XIImage_Internal::AttachBuffer(unsigned char* memory,
                                          bool bufferFlag,
                                          QV_ReleaseCallback releaseCallback) {
    // Must come first: it needs the old pointer and callback, which the next lines overwrite.
    ReleaseBuffer();
    data = memory;
    this->bufferFlag = bufferFlag;
    this->releaseCallback = releaseCallback;
    return QV_STATUS_OK;
}

void QV_XIImage_Internal::ReleaseBuffer() {
    if (ownsBuffer) {
        delete[] data;
        data = nullptr;
    } else if (data != nullptr && releaseCallback != nullptr) {
        // The pointer is cleared only afterwards, so GetRow still answers inside the callback.
        releaseCallback(this, data);
        data = nullptr;
    }
    ownsBuffer = false;
}

int32_t QV_XIImage_Internal::GetWidth() { return width; }
int32_t QV_XIImage_Internal::GetHeight() { return height; }
int32_t QV_XIImage_Internal::GetRowBytes() { return rowBytes; }

unsigned char* QV_XIImage_Internal::GetRow(int32_t y) {
    // The offset is signed, so bottom-up rows work: row 2 at -7680 bytes per row lies 15360 bytes
    // before row 0.
    int32_t offset = QV_WrapToInt32(static_cast<uint32_t>(y) *
                                    static_cast<uint32_t>(rowBytes));
    // Address arithmetic on integers: defined also for an image without
    // memory and for offsets outside it.
    std::uintptr_t address =
        reinterpret_cast<std::uintptr_t>(data) +
        static_cast<std::uintptr_t>(static_cast<std::intptr_t>(offset));
    return reinterpret_cast<unsigned char*>(address);
}

int32_t QV_XIImage_Internal::GetPixelFormat() { return pixelCode; }
int32_t QV_XIImage_Internal::GetBitsPerPixel() { return bitsPerPixel; }
double QV_XIImage_Internal::GetPixelAspect() { return pixelAspect; }
double QV_XIImage_Internal::GetValueB() { return valueB; }
double QV_XIImage_Internal::GetValueC() { return valueC; }
const char* QV_XIImage_Internal::GetName() { return name.c_str(); }
bool QV_XIImage_Internal::IsValid() { return true; }
bool QV_XIImage_Internal::IsValidB() { return true; }
bool QV_XIImage_Internal::GetFlagA() { return flagA; }
bool QV_XIImage_Internal::GetFlagB() { return flagB; }
std::intptr_t QV_XIImage_Internal::GetReserved() { return 0; }
