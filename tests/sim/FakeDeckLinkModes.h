/*
 * Declares display modes with fixed properties and an iterator over them, for code that lists the
 * modes of a DeckLink device. A test fills the iterator's list with pointers, and the code under
 * test then pulls the modes through Next.
 */
#ifndef QV_TESTS_FAKE_DECKLINK_MODES_H
#define QV_TESTS_FAKE_DECKLINK_MODES_H

#include <cstddef>
#include <string>
#include <vector>

#include "DeckLinkInterfaces.h"
#include "FakeUnknown.h"

class FakeDisplayMode final : public FakeUnknown<IDeckLinkDisplayMode> {
public:
    FakeDisplayMode(std::u16string name, int32_t width, int32_t height,
                    BMDTimeValue frameDuration, BMDTimeScale timeScale,
                    BMDDisplayMode displayMode);

    qvcom::HRESULT GetName(qvcom::BSTR* place) override;
    BMDDisplayMode GetDisplayMode() override { return displayMode; }
    int32_t GetWidth() override { return width; }
    int32_t GetHeight() override { return height; }
    qvcom::HRESULT GetFrameRate(BMDTimeValue* duration,
                                BMDTimeScale* scale) override;

    const std::u16string name;
    const int32_t width;
    const int32_t height;
    const BMDTimeValue frameDuration;
    const BMDTimeScale timeScale;
    const BMDDisplayMode displayMode;
};

// Yields its modes in order, then endResult and no mode.
class FakeDisplayModeIterator final
    : public FakeUnknown<IDeckLinkDisplayModeIterator> {
public:
    FakeDisplayModeIterator();

    qvcom::HRESULT Next(IDeckLinkDisplayMode** place) override;
    // Only the position is reset; the list and endResult stay as they are.
    void Restart() { position = 0; }

    // The iterator does not delete these modes, so they have to outlive its use.
    std::vector<FakeDisplayMode*> modes;
    // Can be set to a failure code to make the listing break off with an error.
    qvcom::HRESULT endResult = qvcom::S_FALSE;

private:
    std::size_t position;
};

#endif
