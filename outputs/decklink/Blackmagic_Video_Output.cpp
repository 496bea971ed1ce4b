#include "Blackmagic_Video_Output.h"

#include "DeckLinkInterfaces.h"
#include "QVCom.h"
#include "QVString.h"
#include "QV_WideToAnsi.h"

namespace {

// The iterator's next mode, or null at the end of the list.
IDeckLinkDisplayMode* NextMode(IDeckLinkDisplayModeIterator* iterator) {
    IDeckLinkDisplayMode* mode = nullptr;
    if (iterator->Next(&mode) == qvcom::S_OK)
        return mode;
    if (mode != nullptr)
        mode->Release();
    return nullptr;
}

// The output's display-mode iterator, or null when it has none.
IDeckLinkDisplayModeIterator* ModeIterator(IDeckLinkOutput* output) {
    IDeckLinkDisplayModeIterator* iterator = nullptr;
    if (output->GetDisplayModeIterator(&iterator) == qvcom::S_OK)
        return iterator;
    if (iterator != nullptr)
        iterator->Release();
    return nullptr;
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

// The mode's name in the ANSI code page, released with QV_FreeString.
char* ModeName(IDeckLinkDisplayMode* mode) {
    qvcom::BSTR wideName = nullptr;
    mode->GetName(&wideName);
    char* name = QV_WideToAnsi(wideName);
    qvcom::SysFreeString(wideName);
    return name;
}

}  // namespace

QV_VideoOutput* Blackmagic_Video_Output_Create() {
    return new Blackmagic_Video_Output();
}

Blackmagic_Video_Output::Blackmagic_Video_Output()
    : deckLink(nullptr), output(nullptr) {}

Blackmagic_Video_Output::~Blackmagic_Video_Output() {
    for (QVsupportFormat& format : formats) {
        if (format.handle != nullptr)
            static_cast<IDeckLinkDisplayMode*>(format.handle)->Release();
    }
    if (output != nullptr) {
        output->DisableVideoOutput();
        output->Release();
        output = nullptr;
    }
    if (deckLink != nullptr) {
        deckLink->Release();
        deckLink = nullptr;
    }
}

int32_t Blackmagic_Video_Output::Open() {
    void* place = nullptr;
    qvcom::CoCreateInstance(CLSID_CDeckLinkIterator, nullptr, qvcom::CLSCTX_ALL,
                            IID_IDeckLinkIterator, &place);
    IDeckLinkIterator* iterator = static_cast<IDeckLinkIterator*>(place);
    if (iterator == nullptr)
        return -1;

    // Only the first device is ever used.
    iterator->Next(&deckLink);
    if (deckLink == nullptr) {
        iterator->Release();
        return -1;
    }

    place = nullptr;
    int32_t result = deckLink->QueryInterface(IID_IDeckLinkOutput, &place);
    output = static_cast<IDeckLinkOutput*>(place);
    if (output != nullptr)
        result = QV_VideoOutput::Open();
    else if (result == qvcom::S_OK)
        result = -1;
    iterator->Release();
    return result;
}

int32_t Blackmagic_Video_Output::OpenDevice() {
    if (deckLink == nullptr)
        return -1;
    qvcom::BSTR modelName = nullptr;
    const qvcom::HRESULT result = deckLink->GetModelName(&modelName);
    if (result == qvcom::S_OK) {
        char* text = QV_WideToAnsi(modelName);
        SetName(text);
        QV_FreeString(text);
    }
    qvcom::SysFreeString(modelName);
    return result;
}

int32_t Blackmagic_Video_Output::EnumerateFormats() {
    if (output == nullptr)
        return 0;
    IDeckLinkDisplayModeIterator* iterator = ModeIterator(output);
    if (iterator == nullptr)
        return 0;
    IDeckLinkDisplayMode* mode = NextMode(iterator);
    if (mode == nullptr) {
        iterator->Release();
        return -1;
    }
    for (; mode != nullptr; mode = NextMode(iterator)) {
        const double frameRate = FrameRate(mode);
        char* modeName = ModeName(mode);
        const int32_t height = mode->GetHeight();
        const int32_t width = mode->GetWidth();
        formats.Append(QVsupportFormat(this, modeName, width, height, 1.0,
                                       frameRate, mode));
        QV_FreeString(modeName);
    }
    formats.SortByWidth();
    iterator->Release();
    return 0;
}

int32_t Blackmagic_Video_Output::Acquire() { return 0; }

int32_t Blackmagic_Video_Output::Release() {
    if (deckLink != nullptr) {
        deckLink->Release();
        deckLink = nullptr;
    }
    return 0;
}
