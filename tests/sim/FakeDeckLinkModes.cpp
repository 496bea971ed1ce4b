/*
 * Hands out prepared display modes one at a time, each answering with the values it was built
 * with. The iterator walks a list filled from outside and reports its end with a null mode and a
 * result that can be set.
 */
#include "FakeDeckLinkModes.h"

#include <utility>

#include "QVComRuntime.h"

FakeDisplayMode::FakeDisplayMode(std::u16string name, int32_t width,
                                 int32_t height, BMDTimeValue frameDuration,
                                 BMDTimeScale timeScale,
                                 BMDDisplayMode displayMode)
    : FakeUnknown("display mode", qvcom::IID_IUnknown),
      name(std::move(name)),
      width(width),
      height(height),
      frameDuration(frameDuration),
      timeScale(timeScale),
      displayMode(displayMode) {}

qvcom::HRESULT FakeDisplayMode::GetName(qvcom::BSTR* place) {
    *place = qvcom::SysAllocString(name.c_str());
    return qvcom::S_OK;
}

// The rate is scale divided by duration: 30000 over 1001 gives about 29.97 frames per second.
qvcom::HRESULT FakeDisplayMode::GetFrameRate(BMDTimeValue* duration,
                                             BMDTimeScale* scale) {
    *duration = frameDuration;
    *scale = timeScale;
    return qvcom::S_OK;
}

FakeDisplayModeIterator::FakeDisplayModeIterator()
    : FakeUnknown("display-mode iterator", qvcom::IID_IUnknown), position(0) {}

qvcom::HRESULT FakeDisplayModeIterator::Next(IDeckLinkDisplayMode** place) {
    // The position stays put at the end, so later calls repeat this answer until Restart.
    if (position == modes.size()) {
        *place = nullptr;
        return endResult;
    }
    *place = modes[position++]->HandOut();
    return qvcom::S_OK;
}
