// Taking the card for this process and giving it back.
#include "AJA_Video_Output.h"

#include "NTV2DeviceFeatures.h"
#include "QVInt32.h"

namespace {

// "ZELq" as the driver stores an application code: the first letter in the
// least significant byte.
constexpr ULWord kApplicationSignature =
    ULWord{'Z'} | ULWord{'E'} << 8 | ULWord{'L'} << 16 | ULWord{'q'} << 24;

}  // namespace

int32_t AJA_Video_Output::Acquire() {
    CNTV2Card card;
    if (!OpenCard(card))
        return 0;
    card.ReadRegister(kVRegEveryFrameTaskFilter, savedTaskFilter);

    ULWord ownerCode = 0;
    ULWord ownerProcess = 0;
    const bool codeRead = card.ReadRegister(kVRegApplicationCode, ownerCode);
    if (codeRead)
        card.ReadRegister(kVRegApplicationPID, ownerProcess);
    // A card registered to this process under this signature belongs to
    // the device object that took it; another object of this process must
    // not take it over.
    if (ownerProcess != 0 && QV_WrapToInt32(ownerProcess) == processId &&
        ownerCode == kApplicationSignature)
        return acquired ? 0 : -1;

    if (!card.AcquireStreamForApplication(kApplicationSignature, processId)) {
        acquired = false;
        return -1;
    }
    card.WriteRegister(kVRegEveryFrameTaskFilter, NTV2_OEM_TASKS);
    acquired = true;
    return 0;
}

int32_t AJA_Video_Output::Release() {
    if (!acquired)
        return 0;
    CNTV2Card card;
    if (!OpenCard(card))
        return 0;

    if (NTV2DeviceCanDoMultiFormat(card.GetDeviceID()))
        card.SetMultiFormatMode(savedMultiFormat);
    for (int32_t channel = firstChannel; channel <= lastChannel; ++channel)
        card.SetFrameBufferFormat(
            static_cast<NTV2Channel>(channel),
            static_cast<NTV2FrameBufferFormat>(
                static_cast<uint32_t>(savedFrameBufferFormats[channel])),
            false);
    if (card.ClearRouting()) {
        NTV2RegisterWrites writes;
        if (savedRouting.GetRegisterWrites(writes))
            card.WriteRegisters(writes);
    }
    card.UnsubscribeEvent(firstChannel == 0 ? eOutput1 : eOutput2);
    card.WriteRegister(kVRegEveryFrameTaskFilter, savedTaskFilter);
    if (card.WriteRegister(kVRegReleaseApplication,
                           static_cast<ULWord>(processId)))
        card.WriteRegister(kVRegAcquireReferenceCount, 0);
    acquired = false;
    return 0;
}
