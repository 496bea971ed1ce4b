// The DeckLink device: finding it, its mode list and giving it up.
#include "Blackmagic_Video_Output.h"

#include <utility>

#include "QV_WideToAnsi.h"

using qvcom::ComPtr;

namespace {

// None without DeckLink software, or when the host has not initialised COM.
ComPtr<IDeckLinkIterator> CreateDeviceIterator() {
    void* place = nullptr;
    qvcom::CoCreateInstance(CLSID_CDeckLinkIterator, nullptr, qvcom::CLSCTX_ALL,
                            IID_IDeckLinkIterator, &place);
    return ComPtr<IDeckLinkIterator>(static_cast<IDeckLinkIterator*>(place));
}

// None at the end of the list.
ComPtr<IDeckLinkDisplayMode> NextMode(IDeckLinkDisplayModeIterator* iterator) {
    ComPtr<IDeckLinkDisplayMode> mode;
    if (iterator->Next(mode.Receive()) != qvcom::S_OK)
        mode.Reset();
    return mode;
}

double FrameRate(IDeckLinkDisplayMode* mode) {
    BMDTimeValue frameDuration = 0;
    BMDTimeScale timeScale = 0;
    mode->GetFrameRate(&frameDuration, &timeScale);
    // A mode that reports no duration is listed with no rate.
    if (frameDuration == 0)
        return 0.0;
    return static_cast<double>(timeScale) / static_cast<double>(frameDuration);
}

}  // namespace

QV_VideoOutput* Blackmagic_Video_Output_Create() {
    return new Blackmagic_Video_Output();
}

Blackmagic_Video_Output::~Blackmagic_Video_Output() {
    displayModes.clear();
    if (output)
        output->DisableVideoOutput();
}

int32_t Blackmagic_Video_Output::Open() {
    const ComPtr<IDeckLinkIterator> iterator = CreateDeviceIterator();
    if (!iterator)
        return QV_OUTPUT_FAILED;
    // Only the first device is ever used.
    iterator->Next(deckLink.Receive());
    if (!deckLink)
        return QV_OUTPUT_FAILED;

    void* place = nullptr;
    const qvcom::HRESULT result =
        deckLink->QueryInterface(IID_IDeckLinkOutput, &place);
    output.Reset(static_cast<IDeckLinkOutput*>(place));
    if (!output)
        return FailureOf(result);
    return QV_VideoOutput::Open();
}

int32_t Blackmagic_Video_Output::OpenDevice() {
    if (!deckLink)
        return QV_OUTPUT_FAILED;
    qvcom::ComString modelName;
    const qvcom::HRESULT result = deckLink->GetModelName(modelName.Receive());
    if (result == qvcom::S_OK)
        SetName(QV_WideToAnsi(modelName.Get()).get());
    return result;
}

int32_t Blackmagic_Video_Output::EnumerateFormats() {
    // A device that cannot list its modes is offered without any; one that
    // lists none is not offered.
    ComPtr<IDeckLinkDisplayModeIterator> iterator;
    if (!output ||
        output->GetDisplayModeIterator(iterator.Receive()) != qvcom::S_OK ||
        !iterator)
        return QV_OUTPUT_OK;
    while (ComPtr<IDeckLinkDisplayMode> mode = NextMode(iterator.Get()))
        AppendMode(std::move(mode));
    formats.SortByWidth();
    return formats.Empty() ? QV_OUTPUT_FAILED : QV_OUTPUT_OK;
}

void Blackmagic_Video_Output::AppendMode(ComPtr<IDeckLinkDisplayMode> object) {
    IDeckLinkDisplayMode* mode =
        displayModes.emplace_back(std::move(object)).Get();
    const double frameRate = FrameRate(mode);
    qvcom::ComString modeName;
    mode->GetName(modeName.Receive());
    formats.Append(QVsupportFormat(this, QV_WideToAnsi(modeName.Get()).get(),
                                   mode->GetWidth(), mode->GetHeight(), 1.0,
                                   frameRate, mode));
}

int32_t Blackmagic_Video_Output::Acquire() { return QV_OUTPUT_OK; }

int32_t Blackmagic_Video_Output::Release() {
    deckLink.Reset();
    return QV_OUTPUT_OK;
}
