#ifndef QV_XIIMAGE_INTERNAL_H
#define QV_XIIMAGE_INTERNAL_H

#include <atomic>
#include <cstdint>
#include <string>

#include "QV_Display.h"

// Bits per pixel of a pixel code; 0 for codes the module does not know.
int32_t QV_BitsPerPixel(int32_t pixelCode);

// The image behind QV_XIImage: counts references and either owns its pixel
// memory or borrows it from the host.
class QV_XIImage_Internal : public QV_XIImage {
public:
    QV_XIImage_Internal(unsigned char* memory, int32_t width, int32_t height,
                        int32_t rowBytes, const char* name, bool bufferFlag,
                        int32_t pixelCode, double pixelAspect, double valueB,
                        bool flagA, bool flagB);
    ~QV_XIImage_Internal() override;

    int32_t AddRef() override;
    int32_t Release() override;
    int32_t AllocateBuffer() override;
    int32_t AttachBuffer(unsigned char* memory, bool bufferFlag,
                         QV_ReleaseCallback releaseCallback) override;
    int32_t GetWidth() override;
    int32_t GetHeight() override;
    int32_t GetRowBytes() override;
    unsigned char* GetRow(int32_t y) override;
    int32_t GetPixelFormat() override;
    int32_t GetBitsPerPixel() override;
    double GetPixelAspect() override;
    double GetValueB() override;
    double GetValueC() override;
    const char* GetName() override;
    bool IsValid() override;
    bool IsValidB() override;
    bool GetFlagA() override;
    bool GetFlagB() override;
    std::intptr_t GetReserved() override;

    // Frees own memory or hands attached memory back to the host.
    virtual void ReleaseBuffer();

private:
    unsigned char* data;
    int32_t width;
    int32_t height;
    int32_t rowBytes;
    int32_t bitsPerPixel;
    int32_t pixelCode;
    double pixelAspect;
    double valueB;
    bool flagA;
    bool flagB;
    double valueC;
    std::string name;
    bool bufferFlag;
    bool ownsBuffer;
    std::atomic<int32_t> refCount;
    QV_ReleaseCallback releaseCallback;
};

#endif
