// Taking the card for this process and giving it back.
#include <utility>

#include "AJA_Video_Output.h"

namespace {

// "ZELq" as the driver stores an application code: the first letter in the
// least significant byte.
constexpr ULWord kApplicationSignature =
    ULWord{'Z'} | ULWord{'E'} << 8 | ULWord{'L'} << 16 | ULWord{'q'} << 24;

bool IsRegisteredTo(CNTV2Card& card, int32_t processId) {
    ULWord code = 0;
    ULWord process = 0;
    return card.ReadRegister(kVRegApplicationCode, code) &&
           card.ReadRegister(kVRegApplicationPID, process) && process != 0 &&
           process == static_cast<ULWord>(processId) &&
           code == kApplicationSignature;
}

}  // namespace

int32_t AJA_Video_Output::Acquire() {
    CNTV2Card card;
    if (!OpenCard(card))
        return QV_OUTPUT_FAILED;
    // A card registered to this process under this signature belongs to
    // the device object that took it; another object of this process must
    // not take it over.
    if (IsRegisteredTo(card, processId))
        return acquired ? QV_OUTPUT_OK : QV_OUTPUT_FAILED;

    acquired =
        card.AcquireStreamForApplication(kApplicationSignature, processId);
    if (!acquired)
        return QV_OUTPUT_FAILED;
    // Read only now: until here the filter was the previous owner's.
    ULWord taskFilter = 0;
    if (!savedTaskFilter &&
        card.ReadRegister(kVRegEveryFrameTaskFilter, taskFilter))
        savedTaskFilter = taskFilter;
    card.WriteRegister(kVRegEveryFrameTaskFilter, NTV2_OEM_TASKS);
    return QV_OUTPUT_OK;
}

int32_t AJA_Video_Output::Release() {
    if (!acquired)
        return QV_OUTPUT_OK;
    CNTV2Card card;
    if (!OpenCard(card))
        return QV_OUTPUT_OK;

    WriteBackOutputSettings(card);
    card.UnsubscribeEvent(firstChannel == 0 ? eOutput1 : eOutput2);
    if (const auto taskFilter = std::exchange(savedTaskFilter, std::nullopt))
        card.WriteRegister(kVRegEveryFrameTaskFilter, *taskFilter);
    if (card.WriteRegister(kVRegReleaseApplication,
                           static_cast<ULWord>(processId)))
        card.WriteRegister(kVRegAcquireReferenceCount, 0);
    acquired = false;
    return QV_OUTPUT_OK;
}

// Writes back, and forgets, what the connects saved.
void AJA_Video_Output::WriteBackOutputSettings(CNTV2Card& card) {
    if (savedMultiFormat.has_value())
        card.SetMultiFormatMode(*savedMultiFormat);
    for (int32_t channel = firstChannel; channel <= lastChannel; ++channel) {
        if (const auto& format = savedFrameBufferFormats[channel])
            card.SetFrameBufferFormat(static_cast<NTV2Channel>(channel),
                                      *format, false);
    }
    NTV2RegisterWrites writes;
    if (savedRouting && card.ClearRouting() &&
        savedRouting->GetRegisterWrites(writes))
        card.WriteRegisters(writes);

    savedMultiFormat.reset();
    savedFrameBufferFormats.fill(std::nullopt);
    savedRouting.reset();
}
