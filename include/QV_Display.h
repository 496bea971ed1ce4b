// Host interface of the video output module.
//
// A host calls QV_DisplayInit for a display object, connects a device in a
// video mode, fills an image and displays it. examples/ColourBars.cpp does
// all of that.
//
// Compiler. The interface is C++: the host and the module must be built with
// the same compiler family and runtime. The order of the virtual operations is
// the binary contract with the host: never reorder them.
//
// COM. On Windows the host initialises COM on the calling thread before the
// first call that enumerates, and keeps it so until the display object is
// deleted. The module never does; without COM it finds no DeckLink device.
//
// Threads. Every operation runs on the calling thread and is complete when it
// returns. The host serialises its calls on one display object.
//
// Errors. Operations answer status codes. The only exception that reaches the
// host is std::bad_alloc.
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

// Status codes.
enum {
    QV_STATUS_OK = 0,
    // An argument is missing or invalid; from AllocateBuffer: no memory.
    QV_STATUS_BAD_ARGUMENT = 1,
    // No device answers to the name.
    QV_STATUS_NO_DEVICE = 2,
    // The card or its driver refused or failed.
    QV_STATUS_DEVICE_FAILED = 2000
};

// Pixel codes: how an image's pixels lie in memory, first byte first.
enum {
    // Blue, green, red, alpha, a byte each, on both card families.
    QV_PIXEL_CODE_BGRA = 0,
    // Alpha, red, green, blue, a byte each, on both card families.
    QV_PIXEL_CODE_ARGB = 1,
    // Red, green, blue, alpha on DeckLink. AJA reorders the bytes differently
    // and so shows other colours: it takes them as green, red, alpha, blue.
    QV_PIXEL_CODE_RGBA = 10,
    // 128 bits per pixel, passed on unconverted: both families show the first
    // bytes of each row as if they were QV_PIXEL_CODE_ARGB pixels.
    QV_PIXEL_CODE_128BIT = 12
};

// Pixel types, for CreateDeviceImage only. Each gives the pixel code of the
// same name; the numbers differ.
enum {
    QV_PIXEL_TYPE_BGRA = 0,
    QV_PIXEL_TYPE_ARGB = 1,
    QV_PIXEL_TYPE_128BIT = 2,
    QV_PIXEL_TYPE_RGBA = 3
};

class QV_XIImage;

// Takes back memory that the host attached to an image. The image may be in
// its destructor: its getters still answer, but the pointer must not be kept.
typedef void (*QV_ReleaseCallback)(QV_XIImage* image, unsigned char* memory);

// A reference-counted image. Its geometry is fixed; its pixel memory is its
// own, the host's, or missing. It may outlive the display object that made it,
// but not the loaded module. AddRef and Release may be called from any thread;
// nothing else of an image is synchronised.
//
// A host may derive an image class of its own. Display calls only GetWidth,
// GetHeight, GetRowBytes, GetRow(0) and GetPixelFormat.
class QV_API QV_XIImage {
public:
    QV_XIImage();
    QV_XIImage(const QV_XIImage& other);
    QV_XIImage& operator=(const QV_XIImage& other);
    // Frees or hands back the memory, whatever the reference count. Prefer
    // Release.
    virtual ~QV_XIImage();

    // Takes a reference. Answers the new count plus one: 3 on a new image.
    virtual int32_t AddRef() = 0;
    // Gives up a reference; the last one destroys the image. Answers the new
    // count minus one: -1 when the image is gone.
    virtual int32_t Release() = 0;
    // Frees or hands back the present memory, then allocates row bytes x
    // height bytes, not cleared, that the image owns. Answers QV_STATUS_OK, or
    // QV_STATUS_BAD_ARGUMENT, leaving no memory, when the block cannot be had.
    // A bottom-up image needs the host's memory instead.
    virtual int32_t AllocateBuffer() = 0;
    // Frees or hands back the present memory, then uses the host's `memory`
    // (the address of row 0; null for none), which must stay valid while it is
    // attached. When it is replaced or the image ends, `releaseCallback`, if
    // not null, gets it back. `bufferFlag` has no effect. Answers
    // QV_STATUS_OK.
    virtual int32_t AttachBuffer(unsigned char* memory, bool bufferFlag,
                                 QV_ReleaseCallback releaseCallback) = 0;
    // Pixels per row.
    virtual int32_t GetWidth() = 0;
    // Number of rows.
    virtual int32_t GetHeight() = 0;
    // Bytes from one row to the next; negative when the rows lie bottom-up.
    virtual int32_t GetRowBytes() = 0;
    // The address of row `y`, which is not checked; row 0 is the top line.
    // Valid until the memory is replaced. GetRow(0) is null without memory.
    virtual unsigned char* GetRow(int32_t y) = 0;
    // The pixel code.
    virtual int32_t GetPixelFormat() = 0;
    // 32 or 128; 0 for a number that is no pixel code.
    virtual int32_t GetBitsPerPixel() = 0;
    // The pixel aspect given at creation; it has no effect on the output.
    virtual double GetPixelAspect() = 0;
    // The `valueB` given at creation; the module only keeps it.
    virtual double GetValueB() = 0;
    // Always 0.0.
    virtual double GetValueC() = 0;
    // The image's own copy of its name, valid while it lives; never null.
    virtual const char* GetName() = 0;
    // Both always true, also without memory.
    virtual bool IsValid() = 0;
    virtual bool IsValidB() = 0;
    // The two flags given at creation; the module only keeps them.
    virtual bool GetFlagA() = 0;
    virtual bool GetFlagB() = 0;
    // Always 0.
    virtual std::intptr_t GetReserved() = 0;
};

// The display object: devices, video modes, connection and display.
//
// Enumeration. The first call of ListDevices, Connect, Display or
// CreateDeviceImage looks for devices, and so does the first after a
// disconnect. It finds at most one DeckLink device, then at most one AJA
// device, each named after its model. If it finds none, only a new display
// object looks again.
//
// Names are compared byte for byte. When nothing bears the name, "default"
// selects the first device (except in ListModes) or a device's narrowest mode.
// The names that the display object hands out are its own: they live until
// the next disconnect or until it is deleted.
//
// The current mode is the one that the last Connect selected. There is one for
// the whole display object, so the four getters ignore their `device`.
class QV_API QV_Display {
public:
    QV_Display();
    QV_Display(const QV_Display& other);
    QV_Display& operator=(const QV_Display& other);
    // Disconnects.
    virtual ~QV_Display();

    // Answers the number of device names and stores a new array of them, ended
    // by null, that the host frees with delete[]. Without a device `*names` is
    // left as it was. With null for `names` it only enumerates and answers 0.
    virtual int32_t ListDevices(const char*** names) = 0;
    // Answers the number of the device's modes and stores the device's own
    // array of their names: narrowest first, not ended by null, not to be
    // freed. A null or empty `device` means the first. Never enumerates: before
    // enumeration, as for an unknown device, it answers 0 and stores nothing.
    virtual int32_t ListModes(const char* device, const char*** names) = 0;
    // Starts the device's output in `mode` and makes that the current mode. A
    // null or empty `device` means the first. May wait two seconds for an AJA
    // card that another program holds.
    //
    // With a null or empty `mode` it disconnects instead: provided that
    // `device` finds one (a name or "default"), every device stops and its card
    // is given back, and no mode is current.
    //
    // QV_STATUS_OK: done. Also for an unknown mode name, which starts nothing
    //     and leaves no mode current: GetWidth then answers 0.
    // QV_STATUS_BAD_ARGUMENT: a null or empty `device` found no device.
    // QV_STATUS_NO_DEVICE: any other name found no device.
    // QV_STATUS_DEVICE_FAILED: the mode is current all the same, and a later
    //     Connect can succeed.
    virtual int32_t Connect(const char* device, const char* mode) = 0;
    // Shows the image until the next one replaces it, and keeps no reference.
    // Nothing is scaled: AJA shows it from the top left corner, clipped or with
    // black around it; on DeckLink the driver decides whether it takes a size
    // other than the mode's. An image without memory shows black.
    //
    // QV_STATUS_OK: the card has the frame.
    // QV_STATUS_BAD_ARGUMENT: no image, or one with no known pixel code.
    // QV_STATUS_NO_DEVICE: also for a null `device`.
    // QV_STATUS_DEVICE_FAILED: for instance before a Connect.
    virtual int32_t Display(const char* device, QV_XIImage* image) = 0;
    // Stores a new image of the current mode's size (0 x 0 without one) and of
    // a QV_PIXEL_TYPE_, named `device` + "_default". It has no memory until
    // AllocateBuffer or AttachBuffer. The host ends it with Release.
    //
    // QV_STATUS_OK: the only case in which `*image` is written.
    // QV_STATUS_BAD_ARGUMENT: null for `image`, or an unknown pixel type.
    // QV_STATUS_NO_DEVICE: also for a null `device`.
    virtual int32_t CreateDeviceImage(const char* device, int32_t pixelType,
                                      QV_XIImage** image) = 0;
    // True when enumeration has found a device. Never enumerates, so it is
    // false on a new display object and after a disconnect.
    virtual bool HasDevices() = 0;
    // Writes exactly `length` bytes: the current mode's name, then zeros. A
    // name of `length` characters or more is cut and left unterminated. False,
    // with nothing written, when no mode is current, its name is empty, or
    // `buffer` is null and `length` is not 0.
    virtual bool GetModeName(const char* device, char* buffer,
                             std::uint64_t length) = 0;
    // The current mode's width in pixels; 0 without one.
    virtual int32_t GetWidth(const char* device) = 0;
    // The current mode's height in lines; 0 without one.
    virtual int32_t GetHeight(const char* device) = 0;
    // 1.0 while a mode is current; 0.0 without one.
    virtual double GetPixelAspect(const char* device) = 0;
    // A new image over the host's `memory` (the address of row 0; null for
    // none yet), which stays the host's and must hold `height` rows of
    // `rowBytes` bytes, negative for bottom-up rows. `pixelCode` is a
    // QV_PIXEL_CODE_; `name` is copied and may be null; `bufferFlag` has no
    // effect; the rest is only kept for the image's getters. Checks nothing and
    // needs no device. The host ends the image with Release.
    virtual QV_XIImage* CreateImage(unsigned char* memory, int32_t width,
                                    int32_t height, int32_t rowBytes,
                                    const char* name, bool bufferFlag,
                                    int32_t pixelCode, double pixelAspect,
                                    double valueB, bool flagA, bool flagB) = 0;
};

// A new display object; no hardware is touched yet. The host deletes it before
// it unloads the module.
extern "C" QV_API QV_Display* QV_DisplayInit();

// Signature of QV_DisplayInit, for hosts that resolve it at run time.
typedef QV_Display* (*QV_DisplayInitFunction)();

#endif
