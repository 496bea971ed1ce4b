/*
 * Answers the DeckLink output calls from fields that a test sets beforehand, and logs enable,
 * disable and display calls for the test to read afterwards. CreateVideoFrame keeps the frames it
 * makes in frames, so the pointers that the caller and displayed hold stay valid only as long as
 * that list keeps them.
 */
#include "FakeDeckLinkOutput.h"

#include <cstddef>

FakeVideoFrame::FakeVideoFrame(int32_t width, int32_t height,
                               int32_t requestedRowBytes, int32_t rowBytes,
                               BMDPixelFormat pixelFormat, BMDFrameFlags flags)
    : FakeUnknown("video frame", qvcom::IID_IUnknown),
      width(width),
      height(height),
      requestedRowBytes(requestedRowBytes),
      rowBytes(rowBytes),
      pixelFormat(pixelFormat),
      flags(flags),
      bytes(
          static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(height),
          kUnwrittenFrameByte) {}

// Address and result are scripted independently, so a success can come with a null address and a
// failure with a real one.
qvcom::HRESULT FakeVideoFrame::GetBytes(void** place) {
    *place = givesAddress && !bytes.empty() ? bytes.data() : nullptr;
    return getBytesResult;
}

FakeDeckLinkOutput::FakeDeckLinkOutput()
    : FakeUnknown("output", IID_IDeckLinkOutput) {}

qvcom::HRESULT FakeDeckLinkOutput::GetDisplayModeIterator(
    IDeckLinkDisplayModeIterator** place) {
    modeIterator.Restart();
    *place = handsOutModeIterator ? modeIterator.HandOut() : nullptr;
    return modeIteratorResult;
}

qvcom::HRESULT FakeDeckLinkOutput::EnableVideoOutput(
    BMDDisplayMode displayMode, BMDVideoOutputFlags flags) {
    if (recordsCalls)
        calls.push_back("EnableVideoOutput " + std::to_string(displayMode) +
                        " " + std::to_string(flags));
    return enableResult;
}

qvcom::HRESULT FakeDeckLinkOutput::DisableVideoOutput() {
    if (recordsCalls)
        calls.push_back("DisableVideoOutput");
    return disableResult;
}

qvcom::HRESULT FakeDeckLinkOutput::CreateVideoFrame(
    int32_t width, int32_t height, int32_t rowBytes, BMDPixelFormat pixelFormat,
    BMDFrameFlags flags, IDeckLinkMutableVideoFrame** place) {
    *place = nullptr;
    // With a scripted S_OK and handsOutFrame off, the caller sees success together with a null
    // frame.
    if (createFrameResult != qvcom::S_OK || !handsOutFrame)
        return createFrameResult;
    // With reusesFrame the requested size and format count only for the first frame. A request for
    // 7680 row bytes with 64 extra makes rows of 7744.
    if (!reusesFrame || frames.empty())
        frames.push_back(std::make_unique<FakeVideoFrame>(
            width, height, rowBytes, rowBytes + extraFrameRowBytes, pixelFormat,
            flags));
    // Set on every hand-out, so a reused frame follows the current script as well.
    frames.back()->givesAddress = framesGiveAddress;
    frames.back()->getBytesResult = getBytesResult;
    *place = frames.back()->HandOut();
    return qvcom::S_OK;
}

qvcom::HRESULT FakeDeckLinkOutput::DisplayVideoFrameSync(
    IDeckLinkVideoFrame* frame) {
    // The cast requires a frame made by this output. The frame is logged even when displayResult
    // is a failure, and no reference is taken.
    displayed.push_back(static_cast<FakeVideoFrame*>(frame));
    return displayResult;
}
