/*
 * Answers what a device model can do from one constant table, without touching the hardware. The
 * queries by device ID go through Field or HasFlag to Find, a binary search of the table, and an
 * unlisted ID yields zero, an empty name or false. Video formats are first reduced to their
 * family, so a model has or lacks a family as a whole. A new model's record must go where its ID
 * sorts.
 */
#include "ntv2devicefeatures.h"

#include <algorithm>
#include <iterator>

#include "NTV2FormatFamily.h"
#include "ntv2utils.h"

namespace {

// Yes-or-no features, one bit each, so that a record can combine them in `flags`.
enum DeviceFlag : uint32_t {
    kMultiFormat = 1u << 0,
    kBiDirectionalSDI = 1u << 1,
    kLevelAtoB = 1u << 2,
    kRGBLevelA = 1u << 3,
    kIP = 1u << 4,
    kAnalogOut = 1u << 5
};

// The format number is the bit position, so it must be below 32; shifting by NTV2_FBF_INVALID, 32,
// would be undefined in C++.
constexpr uint32_t Bit(NTV2FrameBufferFormat format) { return 1u << format; }

constexpr uint32_t kYCbCrFormats = Bit(NTV2_FBF_10BIT_YCBCR) |
                                   Bit(NTV2_FBF_8BIT_YCBCR) |
                                   Bit(NTV2_FBF_8BIT_YCBCR_YUY2);
constexpr uint32_t kAllFormats = kYCbCrFormats | Bit(NTV2_FBF_ARGB) |
                                 Bit(NTV2_FBF_RGBA) | Bit(NTV2_FBF_10BIT_RGB) |
                                 Bit(NTV2_FBF_ABGR);

// Sets of NTV2FormatFamily bits, built from one another, so a bit added to a lower set also
// reaches the sets and models that use it.
constexpr uint32_t kSDHD = kFamilySD | kFamilyHD;
constexpr uint32_t kSDHD3G = kSDHD | kFamilyHD3G;
constexpr uint32_t k3GWith2K1080 = kSDHD3G | kFamily2K1080;
constexpr uint32_t kQuadCapable = k3GWith2K1080 | kFamily2K | kFamilyQuad;
constexpr uint32_t kAllRates = kQuadCapable | kFamily2K1080HFR | kFamilyQuadHFR;
// Builds on k3GWith2K1080 and not on kQuadCapable, so it has the high 2048 x 1080 rates but no
// four-quadrant formats.
constexpr uint32_t kIPHighRate = k3GWith2K1080 | kFamily2K1080HFR;

constexpr uint32_t kFullSDI =
    kMultiFormat | kBiDirectionalSDI | kLevelAtoB | kRGBLevelA;
constexpr uint32_t kLevelConversions = kLevelAtoB | kRGBLevelA;

// One model's capabilities. The table fills the fields by position, so reordering or inserting a
// field means changing the rows as well.
struct DeviceRecord {
    NTV2DeviceID id;
    const char* name;
    // SDI outputs; 0 on some models, which makes every spigot number invalid in CNTV2Card.
    UWord videoOutputs;
    UWord cscs;
    // Bounds the channel numbers that CNTV2Card accepts and need not equal the outputs: Io4K has 5
    // outputs and 4 channels.
    UWord channels;
    uint32_t flags;
    NTV2WidgetID hdmiOut;
    uint32_t formatFamilies;
    // Bit n stands for frame-buffer format n, as made by Bit().
    uint32_t frameBufferFormats;
    // Decides which crosspoint select registers the card class touches: 255 leaves out the block
    // from 496, while 511 just takes in its last register.
    ULWord maxRegister;
};

constexpr NTV2WidgetID kNoHDMI = NTV2_WIDGET_INVALID;

// In ascending order of device ID.
constexpr DeviceRecord kDevices[] = {
    {DEVICE_ID_CORVID, "Corvid", 1, 0, 2, 0, kNoHDMI, kSDHD, kAllFormats, 255},
    {DEVICE_ID_KONALHI, "KonaLHi", 1, 1, 2, kAnalogOut, NTV2_WgtHDMIOut1,
     kSDHD | kFamily2K1080, kAllFormats, 511},
    {DEVICE_ID_KONALHIDVI, "KonaLHiDVI", 1, 1, 2, kAnalogOut, NTV2_WgtHDMIOut1,
     kSDHD | kFamily2K1080, kAllFormats, 511},
    {DEVICE_ID_IOEXPRESS, "IoExpress", 1, 0, 2, kAnalogOut, NTV2_WgtHDMIOut1,
     kSDHD, kYCbCrFormats, 511},
    {DEVICE_ID_CORVID22, "Corvid22", 2, 2, 2, 0, kNoHDMI, kSDHD | kFamily2K1080,
     kAllFormats, 255},
    {DEVICE_ID_KONA3G, "Kona3G", 2, 2, 2, kAnalogOut, NTV2_WgtHDMIOut1v2,
     k3GWith2K1080 | kFamily2K, kAllFormats, 511},
    {DEVICE_ID_CORVID3G, "Corvid3G", 2, 1, 2, 0, kNoHDMI, k3GWith2K1080,
     kAllFormats, 255},
    {DEVICE_ID_KONA3GQUAD, "Kona3GQuad", 4, 4, 4,
     kBiDirectionalSDI | kAnalogOut, NTV2_WgtHDMIOut1v2, kQuadCapable,
     kAllFormats, 511},
    {DEVICE_ID_KONALHEPLUS, "KonaLHe+", 1, 1, 1, kAnalogOut, kNoHDMI, kSDHD,
     kAllFormats, 511},
    {DEVICE_ID_IOXT, "IoXT", 2, 2, 2, kAnalogOut, NTV2_WgtHDMIOut1v2,
     k3GWith2K1080, kAllFormats, 511},
    {DEVICE_ID_CORVID24, "Corvid24", 4, 2, 4, kBiDirectionalSDI, kNoHDMI,
     kQuadCapable, kAllFormats, 511},
    {DEVICE_ID_TTAP, "TTap", 1, 0, 1, 0, NTV2_WgtHDMIOut1v2,
     kFamilyHD | kFamilyHD3G, kYCbCrFormats, 511},
    {DEVICE_ID_IO4K, "Io4K", 5, 4, 4, kFullSDI, NTV2_WgtHDMIOut1v3, kAllRates,
     kAllFormats, 1023},
    {DEVICE_ID_IO4KUFC, "Io4KUfc", 5, 4, 4, kLevelConversions,
     NTV2_WgtHDMIOut1v3, kQuadCapable, kAllFormats, 1023},
    {DEVICE_ID_KONA4, "Kona4", 4, 4, 4, kFullSDI, NTV2_WgtHDMIOut1v3, kAllRates,
     kAllFormats, 1023},
    {DEVICE_ID_KONA4UFC, "Kona4Ufc", 4, 4, 4, kLevelConversions,
     NTV2_WgtHDMIOut1v3, kQuadCapable, kAllFormats, 1023},
    {DEVICE_ID_CORVID88, "Corvid88", 8, 8, 8, kFullSDI, kNoHDMI, kAllRates,
     kAllFormats, 1023},
    {DEVICE_ID_CORVID44, "Corvid44", 4, 4, 4, kFullSDI, kNoHDMI, kAllRates,
     kAllFormats, 1023},
    {DEVICE_ID_CORVIDHEVC, "CorvidHEVC", 0, 4, 4, kMultiFormat | kLevelAtoB,
     kNoHDMI, kFamilyHD | kFamilyHD3G | kFamilyQuad | kFamilyQuadHFR,
     kYCbCrFormats, 1023},
    {DEVICE_ID_KONAIP_S2022, "KonaIP s2022", 2, 2, 4, kFullSDI | kIP, kNoHDMI,
     kSDHD3G, kAllFormats, 1023},
    {DEVICE_ID_KONAIP_S2022_2P2, "KonaIP s2022 2+2", 2, 2, 4, kFullSDI | kIP,
     kNoHDMI, kSDHD3G, kAllFormats, 1023},
    {DEVICE_ID_KONAIP_J2K_1I1O, "KonaIP J2K 1I 1O", 1, 1, 2, kMultiFormat | kIP,
     kNoHDMI, kSDHD, kAllFormats, 1023},
    {DEVICE_ID_KONAIP_J2K_2O, "KonaIP J2K 2O", 2, 2, 2, kMultiFormat | kIP,
     kNoHDMI, kSDHD, kAllFormats, 1023},
    {DEVICE_ID_KONAIP_J2K_2I, "KonaIP J2K 2I", 0, 2, 2, kMultiFormat | kIP,
     kNoHDMI, kSDHD, kAllFormats, 1023},
    {DEVICE_ID_KONAIP_S2110_1I1O, "KonaIP s2110 1I 1O", 1, 2, 2, kFullSDI | kIP,
     kNoHDMI, kIPHighRate, kAllFormats, 1023},
    {DEVICE_ID_KONAIP_S2110, "KonaIP s2110", 2, 4, 4, kFullSDI | kIP, kNoHDMI,
     kIPHighRate, kAllFormats, 1023},
    {DEVICE_ID_CORVIDHBR, "CorvidHBR", 0, 0, 4, 0, kNoHDMI,
     kFamilyHD | kFamilyHD3G | kFamily2K1080 | kFamilyQuad, kAllFormats, 1023},
    {DEVICE_ID_IO4KPLUS, "Io4K PLUS", 5, 4, 4, kFullSDI, NTV2_WgtHDMIOut1v4,
     kAllRates, kAllFormats, 1023},
    {DEVICE_ID_IOIP_S2022, "IoIP s2022", 2, 2, 4,
     kMultiFormat | kLevelConversions | kIP, NTV2_WgtHDMIOut1v4, kSDHD3G,
     kAllFormats, 1023},
    {DEVICE_ID_IOIP_S2110, "IoIP s2110", 2, 2, 4,
     kMultiFormat | kLevelConversions | kIP, NTV2_WgtHDMIOut1v4, kIPHighRate,
     kAllFormats, 1023},
    {DEVICE_ID_KONA5, "Kona5", 4, 5, 4, kMultiFormat | kBiDirectionalSDI,
     NTV2_WgtHDMIOut1v4, kAllRates, kAllFormats, 1023},
    {DEVICE_ID_TTAP_PRO, "TTapPro", 1, 1, 1, 0, NTV2_WgtHDMIOut1v4, kAllRates,
     kAllFormats, 1023},
};

// The search needs kDevices in ascending ID order; a record out of place could be missed although
// it is listed.
const DeviceRecord* Find(NTV2DeviceID deviceID) {
    const DeviceRecord* end = std::end(kDevices);
    const DeviceRecord* found =
        std::lower_bound(std::begin(kDevices), end, deviceID,
                         [](const DeviceRecord& record, NTV2DeviceID id) {
                             return record.id < id;
                         });
    // lower_bound gives the first record not below the ID, which may be the end or another model.
    // The end is tested first because it must not be dereferenced. Looking for 0x10244801 lands on
    // DEVICE_ID_KONALHI and returns null.
    return found != end && found->id == deviceID ? found : nullptr;
}

// A field of the model's record; `absent` for an unsupported device ID.
template <typename T>
T Field(NTV2DeviceID deviceID, T DeviceRecord::*field, T absent) {
    // Both the member pointer and `absent` fix T, so callers must pass a fallback of exactly the
    // field's type, such as `UWord{0}`.
    const DeviceRecord* record = Find(deviceID);
    return record != nullptr ? record->*field : absent;
}

bool HasFlag(NTV2DeviceID deviceID, DeviceFlag flag) {
    return (Field(deviceID, &DeviceRecord::flags, 0u) & flag) != 0;
}

}  // namespace

NTV2DeviceIDSet NTV2GetSupportedDevices() {
    NTV2DeviceIDSet devices;
    for (const DeviceRecord& record : kDevices)
        devices.insert(record.id);
    return devices;
}

std::string NTV2DeviceIDToString(NTV2DeviceID deviceID, bool) {
    return Field(deviceID, &DeviceRecord::name, "");
}

UWord NTV2DeviceGetNumVideoOutputs(NTV2DeviceID deviceID) {
    return Field(deviceID, &DeviceRecord::videoOutputs, UWord{0});
}

UWord NTV2DeviceGetNumCSCs(NTV2DeviceID deviceID) {
    return Field(deviceID, &DeviceRecord::cscs, UWord{0});
}

ULWord NTV2DeviceGetNumVideoChannels(NTV2DeviceID deviceID) {
    return Field(deviceID, &DeviceRecord::channels, UWord{0});
}

ULWord NTV2DeviceGetMaxRegisterNumber(NTV2DeviceID deviceID) {
    // An unlisted ID gives 0, which rules out every crosspoint select register, since the first is
    // 136.
    return Field(deviceID, &DeviceRecord::maxRegister, ULWord{0});
}

bool NTV2DeviceCanDoVideoFormat(NTV2DeviceID deviceID, NTV2VideoFormat format) {
    // kFamilyNone has no bits, so a number that names no format answers false on every model. The
    // 2048 x 1556 family is bit 1 << 6 = 64, which Kona3G has and Corvid3G lacks.
    return (Field(deviceID, &DeviceRecord::formatFamilies, 0u) &
            NTV2GetFormatFamily(format)) != 0;
}

bool NTV2DeviceCanDoFrameBufferFormat(NTV2DeviceID deviceID,
                                      NTV2FrameBufferFormat format) {
    // The range test must come before Bit() to keep the shift below 32.
    return format < NTV2_FBF_INVALID &&
           (Field(deviceID, &DeviceRecord::frameBufferFormats, 0u) &
            Bit(format)) != 0;
}

bool NTV2DeviceCanDoMultiFormat(NTV2DeviceID deviceID) {
    return HasFlag(deviceID, kMultiFormat);
}

bool NTV2DeviceHasBiDirectionalSDI(NTV2DeviceID deviceID) {
    return HasFlag(deviceID, kBiDirectionalSDI);
}

bool NTV2DeviceCanDoWidget(NTV2DeviceID deviceID, NTV2WidgetID widget) {
    if (widget == NTV2_WgtAnalogOut1)
        return HasFlag(deviceID, kAnalogOut);
    // NTV2_WIDGET_INVALID doubles as the mark for no HDMI output, so without the first test,
    // asking for it would answer true on a model without HDMI and on an unlisted ID. The version
    // must match exactly: a model with NTV2_WgtHDMIOut1v4 answers false for NTV2_WgtHDMIOut1.
    return widget != kNoHDMI &&
           Field(deviceID, &DeviceRecord::hdmiOut, kNoHDMI) == widget;
}

bool NTV2DeviceCanDoIP(NTV2DeviceID deviceID) { return HasFlag(deviceID, kIP); }

bool NTV2DeviceCanDo3GLevelConversion(NTV2DeviceID deviceID) {
    return HasFlag(deviceID, kLevelAtoB);
}

bool NTV2DeviceCanDoRGBLevelAConversion(NTV2DeviceID deviceID) {
    return HasFlag(deviceID, kRGBLevelA);
}
