// Host interface of the video output module.
//
// The host loads the module, calls QV_DisplayInit to obtain a display object
// and works through the two abstract classes below. The order of the virtual
// operations is the binary contract with the host: never reorder them.
#ifndef QV_DISPLAY_H
#define QV_DISPLAY_H

#include <cstdint>

#if defined(_WIN32)
#if defined(QV_BUILDING_MODULE)
#define QV_API __declspec(dllexport)
#else
#define QV_API __declspec(dllimport)
#endif
#elif defined(__GNUC__)
#define QV_API __attribute__((visibility("default")))
#else
#define QV_API
#endif

class QV_XIImage;

// Takes back memory that the host attached to an image.
typedef void (*QV_ReleaseCallback)(QV_XIImage* image, unsigned char* memory);

// A reference-counted image with its pixel memory.
class QV_API QV_XIImage {
public:
    QV_XIImage();
    QV_XIImage(const QV_XIImage& other);
    QV_XIImage& operator=(const QV_XIImage& other);
    virtual ~QV_XIImage();

    virtual int32_t AddRef() = 0;
    virtual int32_t Release() = 0;
    virtual int32_t AllocateBuffer() = 0;
    virtual int32_t AttachBuffer(unsigned char* memory, bool bufferFlag,
                                 QV_ReleaseCallback releaseCallback) = 0;
    virtual int32_t GetWidth() = 0;
    virtual int32_t GetHeight() = 0;
    virtual int32_t GetRowBytes() = 0;
    virtual unsigned char* GetRow(int32_t y) = 0;
    virtual int32_t GetPixelFormat() = 0;
    virtual int32_t GetBitsPerPixel() = 0;
    virtual double GetPixelAspect() = 0;
    virtual double GetValueB() = 0;
    virtual double GetValueC() = 0;
    virtual const char* GetName() = 0;
    virtual bool IsValid() = 0;
    virtual bool IsValidB() = 0;
    virtual bool GetFlagA() = 0;
    virtual bool GetFlagB() = 0;
    virtual std::intptr_t GetReserved() = 0;
};

// The display object: devices, video modes, connection and display.
class QV_API QV_Display {
public:
    QV_Display();
    QV_Display(const QV_Display& other);
    QV_Display& operator=(const QV_Display& other);
    virtual ~QV_Display();

    // Stores a new array of device names (release it with delete[]) and
    // answers how many names it holds.
    virtual int32_t ListDevices(const char*** names) = 0;
    // Stores the device's own mode-name array and answers its length.
    virtual int32_t ListModes(const char* device, const char*** names) = 0;
    // Starts output in a mode; an empty or absent mode name disconnects.
    virtual int32_t Connect(const char* device, const char* mode) = 0;
    virtual int32_t Display(const char* device, QV_XIImage* image) = 0;
    virtual int32_t CreateDeviceImage(const char* device, int32_t pixelType,
                                      QV_XIImage** image) = 0;
    virtual bool HasDevices() = 0;
    virtual bool GetModeName(const char* device, char* buffer,
                             std::uint64_t length) = 0;
    virtual int32_t GetWidth(const char* device) = 0;
    virtual int32_t GetHeight(const char* device) = 0;
    virtual double GetPixelAspect(const char* device) = 0;
    virtual QV_XIImage* CreateImage(unsigned char* memory, int32_t width,
                                    int32_t height, int32_t rowBytes,
                                    const char* name, bool bufferFlag,
                                    int32_t pixelCode, double pixelAspect,
                                    double valueB, bool flagA, bool flagB) = 0;
};

// Status codes of Connect, Display and CreateDeviceImage.
enum {
    QV_STATUS_OK = 0,
    QV_STATUS_BAD_ARGUMENT = 1,
    QV_STATUS_NO_DEVICE = 2,
    QV_STATUS_DEVICE_FAILED = 2000
};

// Pixel codes.
enum {
    QV_PIXEL_CODE_BGRA = 0,
    QV_PIXEL_CODE_ARGB = 1,
    QV_PIXEL_CODE_RGBA = 10,
    QV_PIXEL_CODE_128BIT = 12
};

extern "C" QV_API QV_Display* QV_DisplayInit();

// Signature of QV_DisplayInit, for hosts that resolve it at run time.
typedef QV_Display* (*QV_DisplayInitFunction)();

#endif
