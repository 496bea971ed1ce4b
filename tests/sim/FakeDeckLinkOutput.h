#ifndef QV_TESTS_FAKE_DECKLINK_OUTPUT_H
#define QV_TESTS_FAKE_DECKLINK_OUTPUT_H

#include <memory>
#include <string>
#include <vector>

#include "DeckLinkInterfaces.h"
#include "FakeDeckLinkModes.h"
#include "FakeUnknown.h"

// The value of every frame byte that nobody has written.
constexpr unsigned char kUnwrittenFrameByte = 0xA5;

// A frame in plain memory, as the output created it.
class FakeVideoFrame final : public FakeUnknown<IDeckLinkMutableVideoFrame> {
public:
    FakeVideoFrame(int32_t width, int32_t height, int32_t requestedRowBytes,
                   int32_t rowBytes, BMDPixelFormat pixelFormat,
                   BMDFrameFlags flags);

    int32_t GetRowBytes() override { return rowBytes; }
    qvcom::HRESULT GetBytes(void** place) override;

    const int32_t width;
    const int32_t height;
    const int32_t requestedRowBytes;
    const int32_t rowBytes;
    const BMDPixelFormat pixelFormat;
    const BMDFrameFlags flags;
    std::vector<unsigned char> bytes;
    bool givesAddress = true;
    qvcom::HRESULT getBytesResult = qvcom::S_OK;
};

// An output interface with scripted results that records what it is asked.
class FakeDeckLinkOutput final : public FakeUnknown<IDeckLinkOutput> {
public:
    FakeDeckLinkOutput();

    qvcom::HRESULT GetDisplayModeIterator(
        IDeckLinkDisplayModeIterator** place) override;
    qvcom::HRESULT EnableVideoOutput(BMDDisplayMode displayMode,
                                     BMDVideoOutputFlags flags) override;
    qvcom::HRESULT DisableVideoOutput() override;
    qvcom::HRESULT CreateVideoFrame(
        int32_t width, int32_t height, int32_t rowBytes,
        BMDPixelFormat pixelFormat, BMDFrameFlags flags,
        IDeckLinkMutableVideoFrame** place) override;
    qvcom::HRESULT DisplayVideoFrameSync(IDeckLinkVideoFrame* frame) override;

    FakeDisplayModeIterator modeIterator;
    qvcom::HRESULT modeIteratorResult = qvcom::S_OK;
    bool handsOutModeIterator = true;
    qvcom::HRESULT enableResult = qvcom::S_OK;
    qvcom::HRESULT disableResult = qvcom::S_OK;
    qvcom::HRESULT createFrameResult = qvcom::S_OK;
    // With createFrameResult S_OK: whether a frame is handed out at all.
    bool handsOutFrame = true;
    // The first frame made is handed out again, untouched, for every later one.
    bool reusesFrame = false;
    // Frame rows are this much longer than asked for.
    int32_t extraFrameRowBytes = 0;
    // How the frames answer GetBytes.
    bool framesGiveAddress = true;
    qvcom::HRESULT getBytesResult = qvcom::S_OK;
    qvcom::HRESULT displayResult = qvcom::S_OK;

    // "DisableVideoOutput" and "EnableVideoOutput <mode> <flags>" calls.
    std::vector<std::string> calls;
    // Off where the recording must not allocate.
    bool recordsCalls = true;
    std::vector<std::unique_ptr<FakeVideoFrame>> frames;
    std::vector<FakeVideoFrame*> displayed;
};

#endif
