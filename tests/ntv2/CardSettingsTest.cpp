/*
 * Checks how the card class turns settings into register writes, using simulated boards in place
 * of hardware. A test opens a board through OpenBoard, presets registers directly, calls the card
 * and then compares the log of accepted writes, in order, or the final register contents. Presets
 * do not enter that log, so it holds the card's own writes. Refused calls must return false and
 * leave the log empty, and getters that fail must overwrite the caller's variable with an invalid
 * or false value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "NTV2Driver.h"
#include "NTV2SimFixture.h"
#include "NTV2SimWrites.h"
#include "ntv2card.h"
#include "ntv2devicescanner.h"

namespace {

using ntv2sim::AcceptedWrites;
using ntv2sim::kFullMask;
using ntv2sim::SimBoard;
using ntv2sim::Write;
// An entry gives register, value, mask and shift, with the value not yet shifted.
// {kRegGlobalControl, 3, 0x1C00, 10} puts 3 << 10 = 0xC00 into bits 10 to 12 and keeps the others.
typedef std::vector<Write> Writes;

// Opens up the checks that the library keeps protected.
class CheckedCard : public CNTV2Card {
public:
    using CNTV2Card::IS_CHANNEL_INVALID;
    using CNTV2Card::IS_OUTPUT_SPIGOT_INVALID;
};

class CardSettingsTest : public ntv2sim::SimBoardTest {
protected:
    // Installs a board of the model and opens `card` on it, with an empty
    // write log.
    SimBoard& OpenBoard(NTV2DeviceID id) {
        // The newest board has the highest index, so a test can call this repeatedly and `card`
        // moves on to the board just installed.
        SimBoard& board = Install(id);
        EXPECT_TRUE(CNTV2DeviceScanner::GetDeviceAtIndex(
            NTV2DriverBoardCount() - 1, card));
        return board;
    }

    CheckedCard card;
};

TEST_F(CardSettingsTest, MultiFormatModeIsBit16OfGlobalControl2) {
    SimBoard& board = OpenBoard(DEVICE_ID_KONA4);
    // Bits 0 and 1 are preset to show that the masked write spares them: 0x3 becomes 0x10003.
    board.SetRegister(kRegGlobalControl2, 0x3);
    EXPECT_TRUE(card.SetMultiFormatMode(true));
    EXPECT_EQ(board.Register(kRegGlobalControl2), 0x10003u);
    bool enabled = false;
    EXPECT_TRUE(card.GetMultiFormatMode(enabled));
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(card.SetMultiFormatMode(false));
    EXPECT_EQ(AcceptedWrites(board),
              (Writes{{kRegGlobalControl2, 1, 0x10000, 16},
                      {kRegGlobalControl2, 0, 0x10000, 16}}));

    // The bit is set and `enabled` starts as true, so the false at the end can only come from the
    // getter's handling of the failed read.
    board.SetRegister(kRegGlobalControl2, 0x10000);
    board.FailRegisterRead(kRegGlobalControl2);
    enabled = true;
    EXPECT_FALSE(card.GetMultiFormatMode(enabled));
    EXPECT_FALSE(enabled);
}

TEST_F(CardSettingsTest, MultiFormatModeIsRefusedOnOtherDevices) {
    SimBoard& board = OpenBoard(DEVICE_ID_KONA3G);
    // With the bit already set, a getter that merely read the register would answer true. The
    // device check has to come first, and it refuses even switching the mode off.
    board.SetRegister(kRegGlobalControl2, 0x10000);
    EXPECT_FALSE(card.SetMultiFormatMode(false));
    bool enabled = true;
    EXPECT_FALSE(card.GetMultiFormatMode(enabled));
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(board.Writes().empty());
}

TEST_F(CardSettingsTest, VideoSettingsArePerChannelOnlyInMultiFormatMode) {
    SimBoard& board = OpenBoard(DEVICE_ID_KONA4);
    card.SetMultiFormatMode(true);
    // Drops the write of the mode switch, so that the list below holds SetVideoFormat's writes
    // alone.
    board.ClearWrites();
    EXPECT_TRUE(card.SetVideoFormat(NTV2_FORMAT_1080p_2500, false, false,
                                    NTV2_CHANNEL3));
    // Channel 3 has index 2, hence the offset of 2 from each channel 1 register.
    EXPECT_EQ(
        AcceptedWrites(board),
        (Writes{{kVRegVideoFormatCh1 + 2, 10, kFullMask, 0},
                {kVRegStandardCh1 + 2, NTV2_STANDARD_1080p, kFullMask, 0},
                {kVRegFrameGeometryCh1 + 2, NTV2_FG_1920x1080, kFullMask, 0},
                {kVRegVANCModeCh1 + 2, NTV2_VANCMODE_OFF, kFullMask, 0}}));
    NTV2Standard standard = NTV2_STANDARD_INVALID;
    EXPECT_TRUE(card.GetStandard(standard, NTV2_CHANNEL3));
    EXPECT_EQ(standard, NTV2_STANDARD_1080p);

    card.SetMultiFormatMode(false);
    board.ClearWrites();
    EXPECT_TRUE(
        card.SetVideoFormat(NTV2_FORMAT_720p_5994, false, true, NTV2_CHANNEL3));
    // Without multi-format mode the same channel argument ends up in the channel 1 registers. The
    // third argument is now true, and the VANC mode, written above where it was false, is left
    // alone.
    EXPECT_EQ(
        AcceptedWrites(board),
        (Writes{{kVRegVideoFormatCh1, 4, kFullMask, 0},
                {kVRegStandardCh1, NTV2_STANDARD_720, kFullMask, 0},
                {kVRegFrameGeometryCh1, NTV2_FG_1280x720, kFullMask, 0}}));
    // Channel 3's own registers still hold 1080p and 1920x1080 from the first half. Reading 720
    // for both channels proves that the getters, too, turn to channel 1 in this mode.
    for (NTV2Channel channel : {NTV2_CHANNEL1, NTV2_CHANNEL3}) {
        NTV2FrameGeometry geometry = NTV2_FG_INVALID;
        EXPECT_TRUE(card.GetStandard(standard, channel));
        EXPECT_TRUE(card.GetFrameGeometry(geometry, channel));
        EXPECT_EQ(standard, NTV2_STANDARD_720);
        EXPECT_EQ(geometry, NTV2_FG_1280x720);
    }
}

// The standard does not tell 2048 from 1920 pixels; only the geometry does. Code that needs the
// width must therefore not derive it from the standard.
TEST_F(CardSettingsTest, WideFormatsKeepTheNarrowStandardAndAWideGeometry) {
    const struct {
        NTV2VideoFormat format;
        NTV2Standard standard;
        NTV2FrameGeometry geometry;
    } kCases[] = {
        {NTV2_FORMAT_1080p_2K_2500, NTV2_STANDARD_1080p, NTV2_FG_2048x1080},
        {NTV2_FORMAT_1080psf_2K_2500, NTV2_STANDARD_1080, NTV2_FG_2048x1080},
        {NTV2_FORMAT_4x2048x1080p_2500, NTV2_STANDARD_3840x2160p,
         NTV2_FG_4x2048x1080},
    };
    OpenBoard(DEVICE_ID_KONA4);
    for (const auto& c : kCases) {
        NTV2Standard standard = NTV2_STANDARD_INVALID;
        NTV2FrameGeometry geometry = NTV2_FG_INVALID;
        // The chain stops at the first failure, which leaves the invalid start values for the
        // comparisons below to report.
        EXPECT_TRUE(card.SetVideoFormat(c.format) &&
                    card.GetStandard(standard) &&
                    card.GetFrameGeometry(geometry));
        EXPECT_EQ(standard, c.standard) << c.format;
        EXPECT_EQ(geometry, c.geometry) << c.format;
    }
}

TEST_F(CardSettingsTest, VideoSettingsRefuseWhatTheDeviceLacks) {
    SimBoard& board = OpenBoard(DEVICE_ID_KONA4);
    EXPECT_FALSE(card.SetVideoFormat(NTV2_FORMAT_1080p_2K_6000_B));
    EXPECT_FALSE(card.SetVideoFormat(NTV2_FORMAT_UNKNOWN));
    EXPECT_FALSE(card.SetVideoFormat(static_cast<NTV2VideoFormat>(414)));
    EXPECT_FALSE(card.SetVideoFormat(NTV2_FORMAT_1080i_5000, false, false,
                                     NTV2_CHANNEL5));
    EXPECT_FALSE(card.SetVANCMode(NTV2_VANCMODE_INVALID, NTV2_STANDARD_1080,
                                  NTV2_FG_1920x1080));
    EXPECT_FALSE(card.SetVANCMode(NTV2_VANCMODE_OFF, NTV2_STANDARD_INVALID,
                                  NTV2_FG_1920x1080));
    // Nothing may be written before all arguments are checked, or a refusal would leave the
    // settings half changed.
    EXPECT_TRUE(board.Writes().empty());

    EXPECT_TRUE(card.SetVANCMode(NTV2_VANCMODE_OFF, NTV2_STANDARD_1080,
                                 NTV2_FG_1920x1080, NTV2_CHANNEL2));
    // Channel 2 was asked for, but multi-format mode is off on this new board, so the write goes
    // to channel 1.
    EXPECT_EQ(AcceptedWrites(board),
              (Writes{{kVRegVANCModeCh1, NTV2_VANCMODE_OFF, kFullMask, 0}}));

    // Two ways for a getter to fail: the read itself fails, or it succeeds and yields a value that
    // is not valid. Both starting values are valid ones, so leaving them untouched would be
    // noticed.
    board.FailRegisterRead(kVRegStandardCh1);
    NTV2Standard standard = NTV2_STANDARD_1080;
    EXPECT_FALSE(card.GetStandard(standard));
    EXPECT_EQ(standard, NTV2_STANDARD_INVALID);
    board.SetRegister(kVRegFrameGeometryCh1, NTV2_FG_INVALID);
    NTV2FrameGeometry geometry = NTV2_FG_1920x1080;
    EXPECT_FALSE(card.GetFrameGeometry(geometry));
    EXPECT_EQ(geometry, NTV2_FG_INVALID);
}

// The format number is split over two fields: its low four bits go to bits 1 to 4 and its fifth
// bit to bit 6. 17 is binary 1 0001, so 1 goes into each field; ARGB is 2, which gives 2 and 0.
// Bit 7 works in reverse, as enabling a channel writes 0.
TEST_F(CardSettingsTest, FrameBufferFormatAndEnableUseTheChannelControl) {
    SimBoard& board = OpenBoard(DEVICE_ID_KONA4);
    board.SetRegister(kRegCh3Control, 0xFFFFFFFF);
    EXPECT_TRUE(card.SetFrameBufferFormat(
        NTV2_CHANNEL3, static_cast<NTV2FrameBufferFormat>(17)));
    EXPECT_TRUE(card.EnableChannel(NTV2_CHANNEL3));
    EXPECT_TRUE(card.SetFrameBufferFormat(NTV2_CHANNEL4, NTV2_FBF_ARGB));
    EXPECT_EQ(AcceptedWrites(board), (Writes{{kRegCh3Control, 1, 0x1E, 1},
                                             {kRegCh3Control, 1, 0x40, 6},
                                             {kRegCh3Control, 0, 0x80, 7},
                                             {kRegCh4Control, 2, 0x1E, 1},
                                             {kRegCh4Control, 0, 0x40, 6}}));
    // From all ones, the low byte goes from 0xFF to 0xE3 with the low format bits, stays so with
    // bit 6 and drops to 0x63 when bit 7 is cleared.
    EXPECT_EQ(board.Register(kRegCh3Control), 0xFFFFFF63u);
    NTV2FrameBufferFormat format = NTV2_FBF_INVALID;
    EXPECT_TRUE(card.GetFrameBufferFormat(NTV2_CHANNEL3, format));
    // The getter has to join both fields again; the low one alone would give 1.
    EXPECT_EQ(format, 17u);
    EXPECT_TRUE(card.GetFrameBufferFormat(NTV2_CHANNEL4, format));
    EXPECT_EQ(format, NTV2_FBF_ARGB);
}

// This model has channel 1 but not channel 2. Channel 15 shows that numbers beyond the
// enumeration's channels are refused as well.
TEST_F(CardSettingsTest, ChannelOperationsSkipChannelsTheDeviceLacks) {
    SimBoard& board = OpenBoard(DEVICE_ID_KONALHEPLUS);
    EXPECT_FALSE(card.IS_CHANNEL_INVALID(NTV2_CHANNEL1));
    EXPECT_TRUE(card.IS_CHANNEL_INVALID(NTV2_CHANNEL2));
    EXPECT_TRUE(card.IS_CHANNEL_INVALID(static_cast<NTV2Channel>(15)));
    EXPECT_FALSE(card.SetFrameBufferFormat(NTV2_CHANNEL2, NTV2_FBF_ARGB));
    // The channel is good here, so the refusal is due to the format alone.
    EXPECT_FALSE(card.SetFrameBufferFormat(NTV2_CHANNEL1, NTV2_FBF_INVALID));
    EXPECT_FALSE(card.EnableChannel(NTV2_CHANNEL4));
    NTV2FrameBufferFormat format = NTV2_FBF_ARGB;
    EXPECT_FALSE(card.GetFrameBufferFormat(NTV2_CHANNEL2, format));
    EXPECT_EQ(format, NTV2_FBF_INVALID);
    EXPECT_TRUE(board.Writes().empty());
}

// All three models write the reference field of kRegGlobalControl last; the bits that some of them
// clear in kRegGlobalControl2 come before it, and the order is part of the comparison.
TEST_F(CardSettingsTest, FreeRunReferenceWritesDependOnTheDevice) {
    const struct {
        NTV2DeviceID id;
        Writes writes;
    } kCases[] = {
        {DEVICE_ID_KONA4, {{kRegGlobalControl, 3, 0x1C00, 10}}},
        {DEVICE_ID_CORVID88,
         {{kRegGlobalControl2, 0, 0x1, 0}, {kRegGlobalControl, 3, 0x1C00, 10}}},
        {DEVICE_ID_KONAIP_S2022,
         {{kRegGlobalControl2, 0, 0x2, 1},
          {kRegGlobalControl2, 0, 0x1, 0},
          {kRegGlobalControl, 3, 0x1C00, 10}}},
    };
    for (const auto& c : kCases) {
        SimBoard& board = OpenBoard(c.id);
        board.SetRegister(kRegGlobalControl, 0xFFFFFFFF);
        EXPECT_TRUE(card.SetReference(NTV2_REFERENCE_FREERUN));
        EXPECT_EQ(AcceptedWrites(board), c.writes) << c.id;
        // The three-bit field goes from 7 to 3, which clears bit 12 (0x1000) and nothing else.
        EXPECT_EQ(board.Register(kRegGlobalControl), 0xFFFFEFFFu);
    }
    SimBoard& board = OpenBoard(DEVICE_ID_KONA4);
    EXPECT_FALSE(card.SetReference(NTV2_REFERENCE_INPUT5));
    EXPECT_FALSE(card.SetReference(NTV2_REFERENCE_INVALID));
    EXPECT_TRUE(board.Writes().empty());
}

// Spigots count from 0, so spigot 3 belongs to kRegSDIOut4Control. The IoIP and Kona4 rows with
// empty lists name a spigot that is too high on a model that can convert; the Kona3GQuad row names
// a good spigot on a model that cannot.
TEST_F(CardSettingsTest, LevelConversionsWriteOnlyWhereTheDeviceHasThem) {
    const struct {
        NTV2DeviceID id;
        UWord spigot;
        Writes writes;
    } kCases[] = {
        {DEVICE_ID_IO4K,
         3,
         {{kRegSDIOut4Control, 0, 0x800000, 23},
          {kRegSDIOut4Control, 0, 0x400000, 22}}},
        {DEVICE_ID_IOIP_S2022,
         1,
         {{kRegSDIOut2Control, 0, 0x800000, 23},
          {kRegSDIOut2Control, 0, 0x400000, 22}}},
        {DEVICE_ID_IOIP_S2022, 2, {}},
        {DEVICE_ID_KONA4, 4, {}},
        {DEVICE_ID_KONA3GQUAD, 0, {}},
    };
    for (const auto& c : kCases) {
        SimBoard& board = OpenBoard(c.id);
        card.SetSDIOutLevelAtoLevelBConversion(c.spigot, false);
        card.SetSDIOutRGBLevelAConversion(c.spigot, false);
        EXPECT_EQ(AcceptedWrites(board), c.writes) << c.id << " " << c.spigot;
    }
    SimBoard& board = OpenBoard(DEVICE_ID_KONA4);
    EXPECT_TRUE(card.SetSDIOutLevelAtoLevelBConversion(0, true));
    EXPECT_TRUE(card.SetSDIOutRGBLevelAConversion(0, true));
    // Bit 23 (0x800000) and bit 22 (0x400000) add up to 0xC00000, so the second call must not
    // disturb the first one's bit.
    EXPECT_EQ(board.Register(kRegSDIOut1Control), 0xC00000u);
}

TEST_F(CardSettingsTest, TransmitEnableSetsOneBitPerChannel) {
    SimBoard& corvid = OpenBoard(DEVICE_ID_CORVID88);
    // The order is not the plain one: channels 1 to 4 use bits 28 to 31, channels 5 to 8 use bits
    // 24 to 27. Channel 5, index 4, thus sets 1 << 24 = 0x1000000.
    const ULWord kBits[] = {28, 29, 30, 31, 24, 25, 26, 27};
    for (ULWord channel = 0; channel < 8; ++channel)
        EXPECT_TRUE(
            card.SetSDITransmitEnable(static_cast<NTV2Channel>(channel), true));
    Writes expected;
    for (ULWord bit : kBits)
        expected.push_back({kRegSDITransmitControl, 1, 1u << bit, bit});
    EXPECT_EQ(AcceptedWrites(corvid), expected);
    EXPECT_EQ(corvid.Register(kRegSDITransmitControl), 0xFF000000u);

    // Io4K has a fifth SDI output but four channels.
    SimBoard& io4k = OpenBoard(DEVICE_ID_IO4K);
    EXPECT_FALSE(card.SetSDITransmitEnable(NTV2_CHANNEL5, true));
    EXPECT_TRUE(io4k.Writes().empty());
}

// Spigot 4 is the fifth and last output of this model, so 4 passes and 5 is refused.
TEST_F(CardSettingsTest, SDIOutputStandardFillsBits0To2) {
    SimBoard& board = OpenBoard(DEVICE_ID_IO4K);
    board.SetRegister(kRegSDIOut5Control, 0xFFFFFFFF);
    EXPECT_FALSE(card.IS_OUTPUT_SPIGOT_INVALID(4));
    EXPECT_TRUE(card.SetSDIOutputStandard(4, NTV2_STANDARD_625));
    EXPECT_TRUE(card.IS_OUTPUT_SPIGOT_INVALID(5));
    EXPECT_FALSE(card.SetSDIOutputStandard(5, NTV2_STANDARD_625));
    // The four-quadrant standards do not fit the field.
    EXPECT_FALSE(card.SetSDIOutputStandard(0, NTV2_STANDARD_3840x2160p));
    EXPECT_EQ(AcceptedWrites(board),
              (Writes{{kRegSDIOut5Control, NTV2_STANDARD_625, 0x7, 0}}));
    // The low three bits turn from 7 into 3, the number of the 625 standard, and the rest stays
    // set.
    EXPECT_EQ(board.Register(kRegSDIOut5Control), 0xFFFFFFFBu);
}

// A card that was not opened counts as having no channels and no outputs, so the two checks answer
// true while the operations answer false. Even an empty batch of writes is refused, although it
// holds nothing that could fail.
TEST_F(CardSettingsTest, ClosedCardRefusesEverything) {
    CheckedCard closed;
    bool enabled = true;
    NTV2Standard standard = NTV2_STANDARD_1080;
    EXPECT_TRUE(closed.IS_CHANNEL_INVALID(NTV2_CHANNEL1));
    EXPECT_TRUE(closed.IS_OUTPUT_SPIGOT_INVALID(0));
    EXPECT_FALSE(closed.GetMultiFormatMode(enabled));
    EXPECT_FALSE(closed.GetStandard(standard));
    EXPECT_FALSE(closed.SetReference(NTV2_REFERENCE_FREERUN));
    EXPECT_FALSE(closed.SubscribeEvent(eOutput1));
    EXPECT_FALSE(closed.ClearRouting());
    EXPECT_FALSE(closed.WriteRegisters(NTV2RegisterWrites()));
    EXPECT_FALSE(closed.IsIPDevice());
}

}  // namespace
