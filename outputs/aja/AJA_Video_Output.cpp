// The AJA device: construction, the card scan, the mode list and
// destruction.
#include "AJA_Video_Output.h"

#include <optional>

#include "AJA_FormatNames.h"
#include "AJA_FrameRates.h"
#include "QVInt32.h"
#include "QVNames.h"
#include "QV_Process.h"
#include "ntv2devicefeatures.h"
#include "ntv2devicescanner.h"
#include "ntv2utils.h"

namespace {

// Opens `card` on the first listed card of the lowest model with a video
// output whose first card opens, and answers that model's ID.
std::optional<NTV2DeviceID> ScanForCard(CNTV2Card& card) {
    for (NTV2DeviceID id : NTV2GetSupportedDevices()) {
        if (NTV2DeviceGetNumVideoOutputs(id) != 0 &&
            CNTV2DeviceScanner::GetFirstDeviceWithID(id, card))
            return id;
    }
    return std::nullopt;
}

}  // namespace

QV_VideoOutput* AJA_Video_Output_Create() { return new AJA_Video_Output(); }

AJA_Video_Output::AJA_Video_Output() : processId(QV_CurrentProcessId()) {}

AJA_Video_Output::~AJA_Video_Output() {
    // Neither call opens a card that is not held. Opening allocates, and a
    // device is also destroyed when enumeration has run out of memory.
    Display(nullptr);
    Release();
}

bool AJA_Video_Output::OpenCard(CNTV2Card& card) const {
    return CNTV2DeviceScanner::GetDeviceAtIndex(
        static_cast<ULWord>(deviceIndex), card);
}

int32_t AJA_Video_Output::Open() {
    if (CNTV2Card card;
        const std::optional<NTV2DeviceID> id = ScanForCard(card)) {
        deviceIndex = card.GetIndexNumber();
        SetName(NTV2DeviceIDToString(*id, false).c_str());
    }
    return QV_VideoOutput::Open();
}

int32_t AJA_Video_Output::OpenDevice() {
    return QV_IsEmpty(GetNameB()) ? QV_OUTPUT_FAILED : QV_OUTPUT_OK;
}

int32_t AJA_Video_Output::EnumerateFormats() {
    CNTV2Card card;
    if (!ScanForCard(card))
        return QV_OUTPUT_FAILED;
    deviceIndex = card.GetIndexNumber();
    const NTV2DeviceID deviceID = card.GetDeviceID();
    for (int32_t number = 0; number < kAJAFormatCount; ++number) {
        const NTV2VideoFormat format = static_cast<NTV2VideoFormat>(number);
        if (!NTV2DeviceCanDoVideoFormat(deviceID, format))
            continue;
        formats.Append(QVsupportFormat(
            this, AJA_FormatName(number),
            QV_WrapToInt32(GetDisplayWidth(format)),
            QV_WrapToInt32(GetDisplayHeight(format)), 1.0,
            AJA_FramesPerSecond(GetNTV2FrameRateFromVideoFormat(format)),
            &formatNumbers.emplace_back(number)));
    }
    formats.SortByWidth();
    return formats.Empty() ? QV_OUTPUT_FAILED : QV_OUTPUT_OK;
}
