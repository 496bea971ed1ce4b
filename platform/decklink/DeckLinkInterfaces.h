#ifndef QV_DECKLINK_INTERFACES_H
#define QV_DECKLINK_INTERFACES_H

#include <cstdint>

#include "QVCom.h"

// The DeckLink API's interfaces and types that the DeckLink backend uses.
// Every object handed out through a place carries one reference for the
// receiver; every string is a BSTR that the receiver frees.
//
// A COM call goes by position in the object's function table, so every method
// stands at its published slot, counted from IUnknown's 0 to 2, and no
// interface has a virtual destructor. `UnusedSlotN` holds the place of a
// method that the module never calls; slots after the last one used are left
// out.

typedef uint32_t BMDDisplayMode;
typedef uint32_t BMDPixelFormat;
typedef uint32_t BMDVideoOutputFlags;
typedef uint32_t BMDFrameFlags;
typedef int64_t BMDTimeValue;
typedef int64_t BMDTimeScale;

enum : BMDPixelFormat {
    bmdFormat8BitARGB = 32,
    bmdFormat8BitBGRA = 0x42475241,  // 'BGRA'
};

enum : BMDVideoOutputFlags { bmdVideoOutputFlagDefault = 0 };
enum : BMDFrameFlags { bmdFrameFlagDefault = 0 };

inline constexpr qvcom::GUID CLSID_CDeckLinkIterator = {
    0x87D2693F,
    0x8D4A,
    0x45C7,
    {0xB4, 0x3F, 0x10, 0xAC, 0xBA, 0x25, 0xE6, 0x8F}};
inline constexpr qvcom::GUID IID_IDeckLinkIterator = {
    0x50FB36CD,
    0x3063,
    0x4B73,
    {0xBD, 0xBB, 0x95, 0x80, 0x87, 0xF2, 0xD8, 0xBA}};
inline constexpr qvcom::GUID IID_IDeckLinkOutput = {
    0xCC5C8A6E,
    0x3F2F,
    0x4B3A,
    {0x87, 0xEA, 0xFD, 0x78, 0xAF, 0x30, 0x05, 0x64}};

class IDeckLinkDisplayMode : public qvcom::IUnknown {
public:
    virtual qvcom::HRESULT GetName(qvcom::BSTR* name) = 0;
    virtual BMDDisplayMode GetDisplayMode() = 0;
    virtual int32_t GetWidth() = 0;
    virtual int32_t GetHeight() = 0;
    virtual qvcom::HRESULT GetFrameRate(BMDTimeValue* frameDuration,
                                        BMDTimeScale* timeScale) = 0;

protected:
    ~IDeckLinkDisplayMode() = default;
};

class IDeckLinkDisplayModeIterator : public qvcom::IUnknown {
public:
    // S_OK and the next mode, or another result and no mode at the end.
    virtual qvcom::HRESULT Next(IDeckLinkDisplayMode** mode) = 0;

protected:
    ~IDeckLinkDisplayModeIterator() = default;
};

class IDeckLinkVideoFrame : public qvcom::IUnknown {
public:
    virtual void UnusedSlot3() {}
    virtual void UnusedSlot4() {}
    virtual int32_t GetRowBytes() = 0;
    virtual void UnusedSlot6() {}
    virtual void UnusedSlot7() {}
    virtual qvcom::HRESULT GetBytes(void** buffer) = 0;

protected:
    ~IDeckLinkVideoFrame() = default;
};

class IDeckLinkMutableVideoFrame : public IDeckLinkVideoFrame {
protected:
    ~IDeckLinkMutableVideoFrame() = default;
};

// As of API version 10.11, which IID_IDeckLinkOutput names.
class IDeckLinkOutput : public qvcom::IUnknown {
public:
    virtual void UnusedSlot3() {}
    virtual qvcom::HRESULT GetDisplayModeIterator(
        IDeckLinkDisplayModeIterator** iterator) = 0;
    virtual void UnusedSlot5() {}
    virtual qvcom::HRESULT EnableVideoOutput(BMDDisplayMode displayMode,
                                             BMDVideoOutputFlags flags) = 0;
    virtual qvcom::HRESULT DisableVideoOutput() = 0;
    virtual void UnusedSlot8() {}
    virtual qvcom::HRESULT CreateVideoFrame(
        int32_t width, int32_t height, int32_t rowBytes,
        BMDPixelFormat pixelFormat, BMDFrameFlags flags,
        IDeckLinkMutableVideoFrame** frame) = 0;
    virtual void UnusedSlot10() {}
    // Returns once the device has taken the frame.
    virtual qvcom::HRESULT DisplayVideoFrameSync(
        IDeckLinkVideoFrame* frame) = 0;

protected:
    ~IDeckLinkOutput() = default;
};

class IDeckLink : public qvcom::IUnknown {
public:
    virtual qvcom::HRESULT GetModelName(qvcom::BSTR* modelName) = 0;

protected:
    ~IDeckLink() = default;
};

class IDeckLinkIterator : public qvcom::IUnknown {
public:
    // S_OK and the next device, or another result and no device at the end.
    virtual qvcom::HRESULT Next(IDeckLink** deckLink) = 0;

protected:
    ~IDeckLinkIterator() = default;
};

#endif
