// The AJA device: construction, the card scan, the mode list and
// destruction.
#include "AJA_Video_Output.h"

#include <string>

#include "AJA_FrameRates.h"
#include "CNTV2DeviceScanner.h"
#include "NTV2DeviceFeatures.h"
#include "NTV2VideoFormats.h"
#include "QVInt32.h"
#include "QV_Process.h"

namespace {

// Opens `card` on the first listed card of the lowest model with a video
// output whose first card opens, and answers that model's ID; false when no
// card opens.
bool ScanForCard(CNTV2Card& card, NTV2DeviceID& deviceID) {
    for (NTV2DeviceID id : NTV2GetSupportedDevices()) {
        if (NTV2DeviceGetNumVideoOutputs(id) == 0)
            continue;
        if (CNTV2DeviceScanner::GetFirstDeviceWithID(id, card)) {
            deviceID = id;
            return true;
        }
    }
    return false;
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
    {
        CNTV2Card card;
        NTV2DeviceID deviceID = DEVICE_ID_NOTFOUND;
        if (ScanForCard(card, deviceID)) {
            deviceIndex = card.GetIndexNumber();
            SetName(NTV2DeviceIDToString(deviceID, false).c_str());
        }
    }
    return QV_VideoOutput::Open();
}

int32_t AJA_Video_Output::OpenDevice() {
    const char* deviceName = GetNameB();
    return deviceName != nullptr && deviceName[0] != '\0' ? 0 : -1;
}

int32_t AJA_Video_Output::EnumerateFormats() {
    bool listed = false;
    {
        CNTV2Card card;
        NTV2DeviceID scanned = DEVICE_ID_NOTFOUND;
        if (!ScanForCard(card, scanned))
            return -1;
        deviceIndex = card.GetIndexNumber();
        const NTV2DeviceID deviceID = card.GetDeviceID();
        for (int32_t number = 0; number < NTV2_MAX_NUM_VIDEO_FORMATS;
             ++number) {
            const NTV2VideoFormat format = static_cast<NTV2VideoFormat>(number);
            if (!NTV2DeviceCanDoVideoFormat(deviceID, format))
                continue;
            formats.Append(QVsupportFormat(
                this, NTV2VideoFormatStrings[number],
                QV_WrapToInt32(GetDisplayWidth(format)),
                QV_WrapToInt32(GetDisplayHeight(format)), 1.0,
                AJA_FramesPerSecond(GetNTV2FrameRateFromVideoFormat(format)),
                &formatNumbers.emplace_back(number)));
            listed = true;
        }
    }
    formats.SortByWidth();
    return listed ? 0 : -1;
}
