#ifndef NTV2_REGISTERS_H
#define NTV2_REGISTERS_H

#include <vector>

#include "NTV2Types.h"

// Register numbers. Hardware registers run from 0 to the model's highest
// register number; driver (virtual) registers from kVRegFirst to kVRegLast
// exist on every model.
enum NTV2RegisterNumber {
    kRegGlobalControl = 0,
    kRegCh1Control = 1,
    kRegCh1OutputFrame = 3,
    kRegCh2Control = 5,
    kRegCh2OutputFrame = 7,
    kRegSDIOut1Control = 129,
    kRegSDIOut2Control = 130,
    // Crosspoint select registers, two blocks of 16 (NTV2RoutingLayout.h).
    kRegFirstRoutingBlock1 = 136,
    kRegSDIOut3Control = 169,
    kRegSDIOut4Control = 170,
    kRegSDITransmitControl = 256,
    kRegCh3Control = 257,
    kRegCh4Control = 260,
    kRegGlobalControl2 = 267,
    kRegSDIOut5Control = 337,
    kRegCh5Control = 384,
    kRegCh6Control = 388,
    kRegCh7Control = 392,
    kRegCh8Control = 396,
    kRegSDIOut6Control = 475,
    kRegSDIOut7Control = 476,
    kRegSDIOut8Control = 477,
    kRegFirstRoutingBlock2 = 496,

    kVRegFirst = 10000,
    kVRegAcquireReferenceCount = 10055,
    kVRegApplicationPID = 10184,
    kVRegApplicationCode = 10185,
    kVRegReleaseApplication = 10186,
    kVRegEveryFrameTaskFilter = 10270,
    // Per-channel video settings, one register per channel, channel 0 first.
    kVRegVideoFormatCh1 = 10300,
    kVRegStandardCh1 = 10310,
    kVRegFrameGeometryCh1 = 10320,
    kVRegVANCModeCh1 = 10330,
    kVRegLast = 10999
};

// Register fields, as mask and shift.
enum NTV2RegisterField {
    // kRegGlobalControl
    kRegMaskReferenceSource = 0x1C00,
    kRegShiftReferenceSource = 10,
    // kRegGlobalControl2
    kRegMaskReferenceSourceBit4 = 0x1,
    kRegShiftReferenceSourceBit4 = 0,
    kRegMaskIPReferenceSource = 0x2,
    kRegShiftIPReferenceSource = 1,
    kRegMaskIndependentMode = 0x10000,
    kRegShiftIndependentMode = 16,
    // Channel control registers
    kRegMaskFrameFormat = 0x1E,
    kRegShiftFrameFormat = 1,
    kRegMaskFrameFormatHiBit = 0x40,
    kRegShiftFrameFormatHiBit = 6,
    kRegMaskChannelDisable = 0x80,
    kRegShiftChannelDisable = 7,
    // SDI output control registers
    kRegMaskSDIOutStandard = 0x7,
    kRegShiftSDIOutStandard = 0,
    kRegMaskSDIOutRGBLevelAConversion = 0x400000,
    kRegShiftSDIOutRGBLevelAConversion = 22,
    kRegMaskSDIOutLevelAtoLevelBConversion = 0x800000,
    kRegShiftSDIOutLevelAtoLevelBConversion = 23,
    // kRegSDITransmitControl: outputs 0 to 3 at bits 28 to 31, outputs 4 to
    // 7 at bits 24 to 27.
    kRegShiftSDI1Transmit = 28,
    kRegShiftSDI5Transmit = 24
};

// The name of the register class that lists the crosspoint select
// registers.
constexpr const char kRegClass_Routing[] = "kRegClass_Routing";

// One register write: the bits of `registerMask` take `registerValue`
// shifted left by `registerShift`.
struct NTV2RegInfo {
    ULWord registerNumber;
    ULWord registerValue;
    ULWord registerMask;
    ULWord registerShift;
};

typedef std::vector<NTV2RegInfo> NTV2RegisterWrites;

#endif
