/*
 * Compares the library's answers about each device model with a table kept by hand, then checks
 * the answers against one another. The functions take just a device ID, so no board is installed
 * and no card is opened. Some tests count the models that show a given trait and demand at least
 * one, because a loop over all models exercises a case only if some model has it. The last test
 * asks about IDs and values outside the tables, which must yield zero, empty or false.
 */
#include <gtest/gtest.h>

#include <string>

#include "CNTV2RegisterExpert.h"
#include "NTV2Registers.h"
#include "NTV2SimFixture.h"
#include "ntv2devicefeatures.h"
#include "ntv2utils.h"

namespace {

// The flags are the expected answers to the four feature questions that the first test asks, in
// the order in which it asks them.
struct ModelRow {
    ULWord id;
    const char* name;
    bool multiFormat;
    bool biDirectionalSDI;
    bool levelAtoB;
    bool rgbLevelA;
};

// The supported models in ascending order of device ID.
const ModelRow kModels[] = {
    {0x10244800, "Corvid", false, false, false, false},
    {0x10266400, "KonaLHi", false, false, false, false},
    {0x10266401, "KonaLHiDVI", false, false, false, false},
    {0x10280300, "IoExpress", false, false, false, false},
    {0x10293000, "Corvid22", false, false, false, false},
    {0x10294700, "Kona3G", false, false, false, false},
    {0x10294900, "Corvid3G", false, false, false, false},
    {0x10322950, "Kona3GQuad", false, true, false, false},
    {0x10352300, "KonaLHe+", false, false, false, false},
    {0x10378800, "IoXT", false, false, false, false},
    {0x10402100, "Corvid24", false, true, false, false},
    {0x10416000, "TTap", false, false, false, false},
    {0x10478300, "Io4K", true, true, true, true},
    {0x10478350, "Io4KUfc", false, false, true, true},
    {0x10518400, "Kona4", true, true, true, true},
    {0x10518450, "Kona4Ufc", false, false, true, true},
    {0x10538200, "Corvid88", true, true, true, true},
    {0x10565400, "Corvid44", true, true, true, true},
    {0x10634500, "CorvidHEVC", true, false, true, false},
    {0x10646700, "KonaIP s2022", true, true, true, true},
    {0x10646701, "KonaIP s2022 2+2", true, true, true, true},
    {0x10646702, "KonaIP J2K 1I 1O", true, false, false, false},
    {0x10646703, "KonaIP J2K 2O", true, false, false, false},
    {0x10646704, "KonaIP J2K 2I", true, false, false, false},
    {0x10646705, "KonaIP s2110 1I 1O", true, true, true, true},
    {0x10646706, "KonaIP s2110", true, true, true, true},
    {0x10668200, "CorvidHBR", false, false, false, false},
    {0x10710800, "Io4K PLUS", true, true, true, true},
    {0x10710850, "IoIP s2022", true, false, true, true},
    {0x10710851, "IoIP s2110", true, false, true, true},
    {0x10798400, "Kona5", true, true, false, false},
    {0x10879000, "TTapPro", false, false, false, false},
};

// The cast also admits numbers that are no model's ID, which the test of unknown models relies on.
NTV2DeviceID Id(ULWord value) { return static_cast<NTV2DeviceID>(value); }

// A model may carry any of several versions of the HDMI output widget, and one of them is enough.
// A further version has to be added to this list, or its models would count as having no HDMI
// output.
bool HasHDMIOut(NTV2DeviceID id) {
    for (NTV2WidgetID widget : {NTV2_WgtHDMIOut1, NTV2_WgtHDMIOut1v2,
                                NTV2_WgtHDMIOut1v3, NTV2_WgtHDMIOut1v4}) {
        if (NTV2DeviceCanDoWidget(id, widget))
            return true;
    }
    return false;
}

TEST(DeviceTable, ListsTheModelsInAscendingOrderWithTheirColumns) {
    const NTV2DeviceIDSet devices = NTV2GetSupportedDevices();
    // Equal sizes are required before the walk, since `device` advances once per row and would
    // otherwise run past the end.
    ASSERT_EQ(devices.size(), sizeof kModels / sizeof kModels[0]);
    NTV2DeviceIDSet::const_iterator device = devices.begin();
    for (const ModelRow& row : kModels) {
        // Fatal on purpose: after one missing or misplaced ID the rows no longer line up, and each
        // later comparison would be about the wrong model.
        ASSERT_EQ(*device++, Id(row.id)) << row.name;
        const NTV2DeviceID id = Id(row.id);
        EXPECT_EQ(NTV2DeviceIDToString(id, false), row.name);
        EXPECT_EQ(NTV2DeviceCanDoMultiFormat(id), row.multiFormat) << row.name;
        EXPECT_EQ(NTV2DeviceHasBiDirectionalSDI(id), row.biDirectionalSDI)
            << row.name;
        EXPECT_EQ(NTV2DeviceCanDo3GLevelConversion(id), row.levelAtoB)
            << row.name;
        EXPECT_EQ(NTV2DeviceCanDoRGBLevelAConversion(id), row.rgbLevelA)
            << row.name;
        const std::string name = row.name;
        // Whether a model is an IP model is expected from the start of its name, not from a
        // column. Names shorter than the prefix, such as "TTap", are no problem, as compare() cuts
        // the range to the string's length. A new IP model with a different name would need
        // another prefix here.
        const bool ip = name.compare(0, 6, "KonaIP") == 0 ||
                        name.compare(0, 4, "IoIP") == 0;
        EXPECT_EQ(NTV2DeviceCanDoIP(id), ip) << row.name;
    }
}

TEST(DeviceTable, ConverterAndOutputCasesOccur) {
    EXPECT_EQ(NTV2DeviceGetNumVideoOutputs(DEVICE_ID_CORVIDHBR), 0);
    // These models have outputs but no colour space converter, a combination that must stay
    // present in the table.
    for (NTV2DeviceID id :
         {DEVICE_ID_CORVID, DEVICE_ID_IOEXPRESS, DEVICE_ID_TTAP}) {
        EXPECT_GT(NTV2DeviceGetNumVideoOutputs(id), 0) << id;
        EXPECT_EQ(NTV2DeviceGetNumCSCs(id), 0) << id;
    }
    int withoutArgb = 0, analog = 0, hdmi = 0, neither = 0, manyChannels = 0;
    for (NTV2DeviceID id : ntv2sim::ModelsWithOutputs()) {
        EXPECT_TRUE(NTV2DeviceCanDoFrameBufferFormat(id, NTV2_FBF_8BIT_YCBCR));
        // A bool adds 0 or 1, so each sum is the number of models with the trait. The traits may
        // overlap: a model with both analog and HDMI outputs raises two counters.
        withoutArgb += !NTV2DeviceCanDoFrameBufferFormat(id, NTV2_FBF_ARGB);
        const bool hasAnalog = NTV2DeviceCanDoWidget(id, NTV2_WgtAnalogOut1);
        analog += hasAnalog;
        hdmi += HasHDMIOut(id);
        neither += !hasAnalog && !HasHDMIOut(id);
        manyChannels += NTV2DeviceGetNumVideoChannels(id) > 4;
    }
    EXPECT_GT(withoutArgb, 0);
    EXPECT_GT(analog, 0);
    EXPECT_GT(hdmi, 0);
    EXPECT_GT(neither, 0);
    EXPECT_GT(manyChannels, 0);
}

TEST(DeviceTable, FormatCasesOccur) {
    int runsAllSD = 0;
    for (NTV2DeviceID id : NTV2GetSupportedDevices()) {
        // One refused format among 32 to 37 makes this false for the rest of the loop, so only a
        // model that runs all six is counted.
        bool allSD = true;
        for (int format = 32; format <= 37; ++format)
            allSD = allSD && NTV2DeviceCanDoVideoFormat(
                                 id, static_cast<NTV2VideoFormat>(format));
        runsAllSD += allSD;
        // No model may accept these five, so both the model and the format number are printed on
        // failure.
        for (int format = 117; format <= 121; ++format)
            EXPECT_FALSE(NTV2DeviceCanDoVideoFormat(
                id, static_cast<NTV2VideoFormat>(format)))
                << id << " " << format;
        for (int format : {0, 31, 50, 122, 511})
            EXPECT_FALSE(NTV2DeviceCanDoVideoFormat(
                id, static_cast<NTV2VideoFormat>(format)));
    }
    EXPECT_GT(runsAllSD, 0);
}

// A model's highest register covers every register its own features use,
// so that no setting of a model fails for want of a register.
TEST(DeviceTable, HighestRegisterCoversTheModelsFeatures) {
    // Both tables are indexed by count minus one: a model with 4 channels looks up kRegCh4Control.
    // Only that last register is compared with the limit, which covers the earlier ones as long as
    // the numbers rise along the table.
    const ULWord kChannelControl[] = {
        kRegCh1Control, kRegCh2Control, kRegCh3Control, kRegCh4Control,
        kRegCh5Control, kRegCh6Control, kRegCh7Control, kRegCh8Control};
    const ULWord kSDIOutControl[] = {kRegSDIOut1Control, kRegSDIOut2Control,
                                     kRegSDIOut3Control, kRegSDIOut4Control,
                                     kRegSDIOut5Control, kRegSDIOut6Control,
                                     kRegSDIOut7Control, kRegSDIOut8Control};
    // The set is ordered, so its last element is the highest routing register.
    const ULWord routingEnd =
        *CNTV2RegisterExpert::GetRegistersForClass(kRegClass_Routing).rbegin();
    for (NTV2DeviceID id : ntv2sim::ModelsWithOutputs()) {
        const ULWord max = NTV2DeviceGetMaxRegisterNumber(id);
        const ULWord channels = NTV2DeviceGetNumVideoChannels(id);
        const UWord outputs = NTV2DeviceGetNumVideoOutputs(id);
        // The tables have 8 entries, so a larger count must stop the test before it is used as an
        // index. A count of 0 would not fit either, which is why the loop takes only models with
        // outputs.
        ASSERT_LE(channels, 8u) << id;
        ASSERT_LE(outputs, 8) << id;
        EXPECT_LE(kChannelControl[channels - 1], max) << id;
        EXPECT_LE(kSDIOutControl[outputs - 1], max) << id;
        // The multi-format switch is bit 16 of this register, and SetReference clears low bits of
        // it on models such as Corvid88 and KonaIP.
        if (NTV2DeviceCanDoMultiFormat(id) || NTV2DeviceCanDoIP(id) ||
            channels > 4) {
            EXPECT_LE(ULWord{kRegGlobalControl2}, max) << id;
        }
        if (NTV2DeviceHasBiDirectionalSDI(id)) {
            // SetSDITransmitEnable writes its channel bits here.
            EXPECT_LE(ULWord{kRegSDITransmitControl}, max) << id;
        }
        if (NTV2DeviceCanDoWidget(id, NTV2_WgtAnalogOut1) || HasHDMIOut(id)) {
            EXPECT_LE(routingEnd, max) << id;
        }
        // Virtual registers start at kVRegFirst. A limit that reached them would let a virtual
        // number pass for one of the board's own registers.
        EXPECT_LT(max, ULWord{kVRegFirst}) << id;
    }
}

TEST(DeviceTable, UnknownModelsOfferNothing) {
    // 0x10244801 is one above Corvid's ID, so a lookup that settled for the nearest entry would be
    // caught.
    for (NTV2DeviceID id : {Id(0), Id(0x10244801), DEVICE_ID_NOTFOUND}) {
        EXPECT_EQ(NTV2DeviceIDToString(id), "");
        EXPECT_EQ(NTV2DeviceGetNumVideoOutputs(id), 0);
        EXPECT_EQ(NTV2DeviceGetNumCSCs(id), 0);
        EXPECT_EQ(NTV2DeviceGetNumVideoChannels(id), 0u);
        EXPECT_EQ(NTV2DeviceGetMaxRegisterNumber(id), 0u);
        EXPECT_FALSE(NTV2DeviceCanDoVideoFormat(id, NTV2_FORMAT_1080i_5000));
        EXPECT_FALSE(NTV2DeviceCanDoFrameBufferFormat(id, NTV2_FBF_ARGB));
        EXPECT_FALSE(NTV2DeviceCanDoMultiFormat(id));
        EXPECT_FALSE(NTV2DeviceCanDoWidget(id, NTV2_WgtAnalogOut1));
        EXPECT_FALSE(NTV2DeviceCanDoIP(id));
    }
    // Here the models are known and the format or widget is not, so the refusal has to come from
    // the second argument.
    EXPECT_FALSE(
        NTV2DeviceCanDoFrameBufferFormat(DEVICE_ID_KONA4, NTV2_FBF_INVALID));
    EXPECT_FALSE(NTV2DeviceCanDoWidget(DEVICE_ID_CORVID, NTV2_WIDGET_INVALID));
}

}  // namespace
