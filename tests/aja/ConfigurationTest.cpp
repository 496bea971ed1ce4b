// Programming the card for a mode, and what goes back when the device is
// destroyed.
#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <tuple>
#include <vector>

#include "AjaTestSupport.h"
#include "CNTV2RegisterExpert.h"
#include "NTV2SimWrites.h"
#include "QV_Process.h"
#include "ntv2card.h"
#include "ntv2devicescanner.h"

namespace {

using ntv2sim::AcceptedWrites;
using ntv2sim::kFullMask;
using ntv2sim::SimBoard;
using ntv2sim::Write;
using Connections = CNTV2SignalRouter::Connections;

// Entry i controls channel i + 1. InstallPrepared pairs these entries by index with its list of
// formats, so the order here decides which channel gets which format.
const std::vector<ULWord> kChannelControls = {kRegCh1Control, kRegCh2Control,
                                              kRegCh3Control, kRegCh4Control};
// InstallPrepared sets the level conversion bits in these four registers, and the Kona4 test later
// expects the bare video standard in them.
const std::vector<ULWord> kSDIOutControls = {
    kRegSDIOut1Control, kRegSDIOut2Control, kRegSDIOut3Control,
    kRegSDIOut4Control};

// Bit 16, so a masked write of this setting carries shift 16, as in the Kona4 record of
// EarlyExitTest.
constexpr ULWord kMultiFormatBit = 0x10000;
constexpr ULWord kChannelDisableBit = 0x80;
constexpr ULWord kLevelConversionBits = 0xC00000;

// A connection the card had before the device connected; no connect makes
// it, so only a written-back routing holds it.
const Connections::value_type kEarlierConnection = {NTV2_XptSDIOut6Input,
                                                    NTV2_XptCSC2VidYUV};

// Builds a whole channel control register for a disabled channel. The format number is split: its
// low four bits go to bits 1 to 4 and the fifth goes to bit 6. Format 4 gives 0x08 | 0x80 = 0x88,
// and format 16 gives 0x40 | 0x80 = 0xC0. The number must stay below 32, because a sixth bit would
// land on the disable bit. Tests that expect an enabled channel mask that bit off the result.
ULWord ControlWithFormat(NTV2FrameBufferFormat format) {
    return (format & 0xFu) << 1 | (format >> 4) << 6 | kChannelDisableBit;
}

// Reads the format back through a card object of its own instead of decoding the register. The
// card lives only for this call.
NTV2FrameBufferFormat FrameBufferFormat(NTV2Channel channel) {
    CNTV2Card card;
    // The invalid start value keeps a read that stores nothing from looking like one of the
    // formats that the tests expect.
    NTV2FrameBufferFormat format = NTV2_FBF_INVALID;
    EXPECT_TRUE(CNTV2DeviceScanner::GetDeviceAtIndex(0, card));
    card.GetFrameBufferFormat(channel, format);
    return format;
}

// A board with multi-format mode on, the channels disabled with frame-buffer
// formats 4, 6, 0 and 1, the SDI level conversions on, the task filter 1 and
// one connection.
SimBoard& InstallPrepared(NTV2DeviceID deviceID) {
    // ConnectOnBoard0 below works on board 0, so this has to be the first board the test installs.
    SimBoard& board = ntv2sim::InstallBoard(deviceID);
    board.SetRegister(kRegGlobalControl2, kMultiFormatBit);
    // Four different formats, so a release that restored one channel's format to another would
    // show up.
    const NTV2FrameBufferFormat formats[] = {NTV2_FBF_10BIT_RGB, NTV2_FBF_ABGR,
                                             NTV2_FBF_10BIT_YCBCR,
                                             NTV2_FBF_8BIT_YCBCR};
    for (std::size_t i = 0; i < kChannelControls.size(); ++i)
        board.SetRegister(kChannelControls[i], ControlWithFormat(formats[i]));
    // Set here so that a test can see a connect clear them.
    for (ULWord control : kSDIOutControls)
        board.SetRegister(control, kLevelConversionBits);
    // Differs from NTV2_OEM_TASKS, so both the change made by a connect and the write-back on
    // release are visible.
    board.SetRegister(kVRegEveryFrameTaskFilter, 1);
    ConnectOnBoard0(kEarlierConnection.first, kEarlierConnection.second);
    // Must come last: the tests read the recorded writes as the work of the device alone.
    board.ClearWrites();
    return board;
}

// Looks only at which registers were written since the last ClearWrites, not at the values. A
// write that puts back the same routing therefore counts too, which a comparison of the
// connections would miss.
bool WroteRouting(const SimBoard& board) {
    const NTV2RegNumSet routing =
        CNTV2RegisterExpert::GetRegistersForClass(kRegClass_Routing);
    for (const ntv2sim::RegisterWrite& write : board.Writes()) {
        if (routing.count(write.registerNumber) != 0)
            return true;
    }
    return false;
}

class ConfigurationTest : public AjaTest {};

// Starts from a card whose settings all differ from what the mode needs, so each check shows a
// value that the connect really wrote.
TEST_F(ConfigurationTest, ArgbMultiFormatCard) {
    SimBoard& board = InstallPrepared(DEVICE_ID_KONA4);
    ASSERT_EQ(OpenDevice(), 0);
    ASSERT_EQ(ConnectIn("1080p 25.00"), 0);

    EXPECT_EQ(board.Register(kRegGlobalControl2) & kMultiFormatBit, 0u);
    // With multi-format off all channels share channel 0's settings.
    EXPECT_EQ(Registers(board, {kVRegVideoFormatCh1, kVRegStandardCh1,
                                kVRegVANCModeCh1, kVRegVideoFormatCh1 + 1}),
              (std::vector<ULWord>{NTV2_FORMAT_1080p_2500, NTV2_STANDARD_1080p,
                                   NTV2_VANCMODE_OFF, 0}));
    // The mask 0x1C00 covers bits 10 to 12, the field that the shift by 10 fills. The other bits
    // of this register are not compared.
    EXPECT_EQ(board.Register(kRegGlobalControl) & 0x1C00,
              ULWord{NTV2_REFERENCE_FREERUN} << 10);
    // All four channels get the format although only the first feeds the outputs, and the disable
    // bit that InstallPrepared set is gone.
    for (ULWord control : kChannelControls)
        EXPECT_EQ(board.Register(control),
                  ControlWithFormat(NTV2_FBF_ARGB) & ~kChannelDisableBit)
            << control;
    // Compares the whole register, so it also proves that the level conversion bits were cleared.
    for (ULWord control : kSDIOutControls)
        EXPECT_EQ(board.Register(control), ULWord{NTV2_STANDARD_1080p})
            << control;
    EXPECT_EQ(board.Register(kRegSDITransmitControl), 0xF0000000u);
    EXPECT_EQ(board.Register(kVRegEveryFrameTaskFilter),
              ULWord{NTV2_OEM_TASKS});
}

// The routing is the complete set of connections expected after a connect, not a subset.
struct RoutingCase {
    NTV2DeviceID deviceID;
    const char* name;
    Connections routing;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name when a case
// fails.
void PrintTo(const RoutingCase& routing, std::ostream* out) {
    *out << routing.name;
}

class RoutingTest : public ConfigurationTest,
                    public ::testing::WithParamInterface<RoutingCase> {};

// The maps must be equal, so a surplus connection fails as well. No case lists kEarlierConnection,
// so the test also requires that a connect drops the connections it finds.
TEST_P(RoutingTest, FrameBufferReachesEveryOutputOfTheCard) {
    InstallPrepared(GetParam().deviceID);
    ASSERT_EQ(OpenDevice(), 0);
    ASSERT_EQ(ConnectIn("1080i 50.00"), 0);
    EXPECT_EQ(RoutingOfBoard0(), GetParam().routing);
}

// The first channel's frame buffer feeds its converter, and the outputs take
// the converter; on a card without one they take the YCbCr frame buffer.
constexpr NTV2OutputCrosspointID kYUV = NTV2_XptCSC1VidYUV;
// Each pair is an input followed by the output that feeds it. The cards that take the YCbCr frame
// buffer still have their converter input connected, although none of their outputs reads the
// converter.
INSTANTIATE_TEST_SUITE_P(
    Cards, RoutingTest,
    ::testing::Values(
        RoutingCase{DEVICE_ID_KONA4,
                    "Kona4",
                    {{NTV2_XptCSC1VidInput, NTV2_XptFrameBuffer1RGB},
                     {NTV2_XptSDIOut1Input, kYUV},
                     {NTV2_XptSDIOut2Input, kYUV},
                     {NTV2_XptSDIOut3Input, kYUV},
                     {NTV2_XptSDIOut4Input, kYUV},
                     {NTV2_XptHDMIOutInput, kYUV}}},
        RoutingCase{DEVICE_ID_IO4K,
                    "Io4K",
                    {{NTV2_XptCSC1VidInput, NTV2_XptFrameBuffer1RGB},
                     {NTV2_XptSDIOut1Input, kYUV},
                     {NTV2_XptSDIOut2Input, kYUV},
                     {NTV2_XptSDIOut3Input, kYUV},
                     {NTV2_XptSDIOut4Input, kYUV},
                     {NTV2_XptSDIOut5Input, kYUV},
                     {NTV2_XptHDMIOutInput, kYUV}}},
        RoutingCase{DEVICE_ID_CORVID44,
                    "Corvid44, no analog or HDMI",
                    {{NTV2_XptCSC1VidInput, NTV2_XptFrameBuffer1RGB},
                     {NTV2_XptSDIOut1Input, kYUV},
                     {NTV2_XptSDIOut2Input, kYUV},
                     {NTV2_XptSDIOut3Input, kYUV},
                     {NTV2_XptSDIOut4Input, kYUV}}},
        RoutingCase{DEVICE_ID_KONALHI,
                    "KonaLHi, analog and HDMI",
                    {{NTV2_XptCSC1VidInput, NTV2_XptFrameBuffer1RGB},
                     {NTV2_XptSDIOut1Input, kYUV},
                     {NTV2_XptHDMIOutInput, kYUV},
                     {NTV2_XptAnalogOutInput, kYUV}}},
        RoutingCase{DEVICE_ID_IOEXPRESS,
                    "IoExpress, no converter",
                    {{NTV2_XptCSC1VidInput, NTV2_XptFrameBuffer1YUV},
                     {NTV2_XptSDIOut1Input, NTV2_XptFrameBuffer1YUV},
                     {NTV2_XptHDMIOutInput, NTV2_XptFrameBuffer1YUV},
                     {NTV2_XptAnalogOutInput, NTV2_XptFrameBuffer1YUV}}},
        RoutingCase{DEVICE_ID_TTAP,
                    "TTap, YCbCr only",
                    {{NTV2_XptCSC1VidInput, NTV2_XptFrameBuffer1YUV},
                     {NTV2_XptSDIOut1Input, NTV2_XptFrameBuffer1YUV},
                     {NTV2_XptHDMIOutInput, NTV2_XptFrameBuffer1YUV}}}));

// The frame buffer switches to 8-bit YCbCr during the connect, and release must bring back both
// the earlier format and the earlier connection.
TEST_F(ConfigurationTest, YCbCrOnlyCardSavesItsRoutingUntouched) {
    SimBoard& board = InstallPrepared(DEVICE_ID_TTAP);
    ASSERT_EQ(OpenDevice(), 0);
    ASSERT_EQ(ConnectIn("1080i 50.00"), 0);
    EXPECT_EQ(FrameBufferFormat(NTV2_CHANNEL1), NTV2_FBF_8BIT_YCBCR);

    device.reset();
    EXPECT_EQ(RoutingOfBoard0(), Connections{kEarlierConnection});
    // The format returns but the channel stays enabled: the prepared value 0x88 becomes 0x08.
    EXPECT_EQ(board.Register(kChannelControls[0]),
              ControlWithFormat(NTV2_FBF_10BIT_RGB) & ~kChannelDisableBit);
}

// A connect can fail late. By the time it answers -1, the video format, the frame-buffer format
// and the channel enable are written, and only the routing is untouched.
TEST_F(ConfigurationTest, CorvidStartsAtChannelOneAndHasTooFewConverters) {
    SimBoard& board = InstallPrepared(DEVICE_ID_CORVID);
    ASSERT_EQ(OpenDevice(), 0);

    // The second pass connects again on a card the device already holds, and has to fail in the
    // same way with the same registers.
    for (int pass = 0; pass < 2; ++pass) {
        // Judges each pass by its own writes. The checks after the loop then cover the second pass
        // and the release together.
        board.ClearWrites();
        EXPECT_EQ(ConnectIn("1080i 50.00"), -1);
        EXPECT_TRUE(board.WritesTo(kRegCh1Control).empty());
        EXPECT_EQ(board.Register(kRegCh2Control),
                  ControlWithFormat(NTV2_FBF_ARGB) & ~kChannelDisableBit);
        // The video format goes to the first channel's register even though the frame buffer used
        // is the second channel's.
        EXPECT_EQ(board.Register(kVRegVideoFormatCh1),
                  ULWord{NTV2_FORMAT_1080i_5000});
        EXPECT_FALSE(WroteRouting(board));
        EXPECT_EQ(RoutingOfBoard0(), Connections{kEarlierConnection});
    }

    // The card is held all the same. Release restores the channels from 1
    // on and leaves the routing, which no connect touched, alone.
    EXPECT_EQ(device->Display(nullptr), 0);
    // Destroying the device is what releases the card, so the checks below must follow it.
    device.reset();
    EXPECT_EQ(FrameBufferFormat(NTV2_CHANNEL2), NTV2_FBF_ABGR);
    EXPECT_TRUE(board.WritesTo(kRegCh1Control).empty());
    EXPECT_FALSE(WroteRouting(board));
    EXPECT_EQ(board.Register(kVRegAcquireReferenceCount), 0u);
}

// What the mode's handle leads to: no number at all, the number 0, or the number of a format that
// the card lacks.
enum class ModeRecord { NoHandle, FormatZero, Unsupported };

// One way for Connect to stop before programming the mode. unsupportedFormat is read only for
// ModeRecord::Unsupported, and cardsOpened counts the card objects opened during the connect
// itself.
struct EarlyExit {
    const char* situation;
    NTV2DeviceID deviceID;
    ModeRecord record;
    int32_t unsupportedFormat;
    int cardsOpened;
    std::vector<Write> writesAfterAcquire;
};

void PrintTo(const EarlyExit& exit, std::ostream* out) {
    *out << exit.situation;
}

class EarlyExitTest : public ConfigurationTest,
                      public ::testing::WithParamInterface<EarlyExit> {};

TEST_P(EarlyExitTest, ProgramsNothingAndFailsForAFormatTheCardCannotRun) {
    const EarlyExit& exit = GetParam();
    SimBoard& board = InstallPrepared(exit.deviceID);
    ASSERT_EQ(OpenDevice(), 0);
    // The mode is given the address of this local, so it has to outlive the Connect call.
    int32_t formatNumber =
        exit.record == ModeRecord::FormatZero ? 0 : exit.unsupportedFormat;
    QVsupportFormat mode(
        device.get(), "x", 1920, 1080, 1.0, 25.0,
        exit.record == ModeRecord::NoHandle ? nullptr : &formatNumber);
    board.ClearWrites();
    // Opening the device has already opened cards, so only the difference from this count belongs
    // to the connect.
    const int opened = board.CardsOpened();

    // A missing handle and format number 0 count as success with nothing programmed. Only an
    // unsupported format is a failure.
    EXPECT_EQ(device->Connect(&mode),
              exit.record == ModeRecord::Unsupported ? -1 : 0);
    // The fields are register, value, mask and shift. The task filter is written in every case,
    // before the format is looked at.
    std::vector<Write> expected = {
        {kVRegEveryFrameTaskFilter, NTV2_OEM_TASKS, kFullMask, 0}};
    expected.insert(expected.end(), exit.writesAfterAcquire.begin(),
                    exit.writesAfterAcquire.end());
    EXPECT_EQ(AcceptedWrites(board), expected);
    EXPECT_EQ(board.CardsOpened() - opened, exit.cardsOpened);
    EXPECT_EQ(board.CardsOpen(), 0);
}

// Without a handle the connect ends after one card object. The other records need a second one to
// get as far as the format. On the Kona4 the multi-format bit is cleared before the format is
// refused, hence its extra write.
INSTANTIATE_TEST_SUITE_P(
    Records, EarlyExitTest,
    ::testing::Values(
        EarlyExit{"no handle", DEVICE_ID_KONA4, ModeRecord::NoHandle, 0, 1, {}},
        EarlyExit{"format number 0",
                  DEVICE_ID_KONA4,
                  ModeRecord::FormatZero,
                  0,
                  2,
                  {}},
        EarlyExit{"format not supported, multi-format card",
                  DEVICE_ID_KONA4,
                  ModeRecord::Unsupported,
                  NTV2_FORMAT_1080p_2K_6000_B,
                  2,
                  {{kRegGlobalControl2, 0, kMultiFormatBit, 16}}},
        EarlyExit{"format not supported",
                  DEVICE_ID_KONALHEPLUS,
                  ModeRecord::Unsupported,
                  NTV2_FORMAT_4x1920x1080p_2500,
                  2,
                  {}}));

TEST_F(ConfigurationTest, ACardThatDoesNotOpenIsNotTouched) {
    SimBoard& board = InstallPrepared(DEVICE_ID_KONA4);
    ASSERT_EQ(OpenDevice(), 0);
    // Set only after OpenDevice, whose scan needs a card that opens.
    board.SetOpens(false);
    EXPECT_EQ(ConnectIn("1080p 25.00"), -1);
    EXPECT_TRUE(board.Writes().empty());
    // The failed connect did not take the card, so Display answers -2, as it does when no card is
    // held.
    EXPECT_EQ(device->Display(nullptr), -2);
}

// Release restores only the settings that SettingsOf lists. Everything else keeps the values of
// the last mode, here 720p and not the 1080i mode before it.
TEST_F(ConfigurationTest, FormatReferenceAndSDISettingsAreNotWrittenBack) {
    SimBoard& board = InstallPrepared(DEVICE_ID_KONA4);
    ASSERT_EQ(OpenDevice(), 0);
    ASSERT_EQ(ConnectIn("1080i 50.00"), 0);
    ASSERT_EQ(ConnectIn("720p 50"), 0);

    device.reset();
    EXPECT_EQ(
        Registers(board,
                  {kVRegVideoFormatCh1, kRegGlobalControl, kRegSDIOut1Control}),
        (std::vector<ULWord>{NTV2_FORMAT_720p_5000,
                             NTV2_REFERENCE_FREERUN << 10, NTV2_STANDARD_720}));
    EXPECT_EQ(board.Register(kRegCh1Control) & kChannelDisableBit, 0u);
}

// The four settings that the device saves, and the ownership registers.
auto SettingsOf(const SimBoard& board) {
    // The disable bit is masked out because a connect enables the channels and release leaves them
    // enabled. With it, the state after a release could never equal the prepared one.
    std::vector<ULWord> frameBufferFormats = Registers(board, kChannelControls);
    for (ULWord& control : frameBufferFormats)
        control &= ~kChannelDisableBit;
    return std::make_tuple(
        board.Register(kVRegEveryFrameTaskFilter),
        board.Register(kRegGlobalControl2) & kMultiFormatBit,
        frameBufferFormats, RoutingOfBoard0(),
        Registers(board, {kVRegApplicationCode, kVRegApplicationPID,
                          kVRegAcquireReferenceCount}));
}

// The fixture installs the prepared board while it is constructed, so a test body starts with the
// board ready and no device open.
class EveryModelTest : public ConfigurationTest,
                       public ::testing::WithParamInterface<NTV2DeviceID> {
protected:
    // For these models every connect answers -1, yet the card is still taken and must still be
    // restored.
    const bool refused = LacksTheConverterOfItsFirstChannel(GetParam());
    const bool startsAtChannelOne = refused || GetParam() == DEVICE_ID_KONA5;

    void ConnectInModes(std::initializer_list<const char*> modes) {
        for (const char* mode : modes)
            EXPECT_EQ(ConnectIn(mode), refused ? -1 : 0);
        // Covers all writes since the last ClearWrites, so the caller has to clear them before the
        // connects it wants judged.
        EXPECT_EQ(board.WritesTo(kRegCh1Control).empty(), startsAtChannelOne);
    }

    void ConnectInAFormatThatNoModelRuns() {
        int32_t format = NTV2_FORMAT_1080p_2K_6000_B;
        QVsupportFormat mode(device.get(), "x", 2048, 1080, 1.0, 60.0, &format);
        EXPECT_EQ(device->Connect(&mode), -1);
    }

    // A connect opens one card object to take the card and a second to program it. Allowing one
    // leaves the card held but not programmed. Opening is then switched on again so that the
    // release can reach the card.
    void ConnectWhileTheCardStopsOpening() {
        board.StopOpeningAfter(1);
        EXPECT_EQ(ConnectIn("720p 50"), -1);
        board.SetOpens(true);
    }

    SimBoard& board = InstallPrepared(GetParam());
};

// The cases run one after another on the same board, each with a new device, and all are compared
// with the state found before the first. A setting lost in one case would spoil the start of the
// next, which is why the comparison at the end is fatal.
TEST_P(EveryModelTest, TheCardIsLeftAsItWasFound) {
    const struct {
        const char* situation;
        std::function<void()> connect;
    } cases[] = {
        {"one connect", [&] { ConnectInModes({"720p 50"}); }},
        {"several connects",
         [&] {
             ConnectInModes({"1080i 50.00", "1080p 25.00", "720p 50"});
         }},
        {"format refused", [&] { ConnectInAFormatThatNoModelRuns(); }},
        {"card stops opening", [&] { ConnectWhileTheCardStopsOpening(); }},
        {"a connect after one that stopped early",
         [&] {
             ConnectInAFormatThatNoModelRuns();
             ConnectInModes({"720p 50"});
         }},
    };
    // Uses an input that a successful connect takes for itself, so release has to bring back a
    // replaced connection as well as a removed one.
    ConnectOnBoard0(NTV2_XptCSC1VidInput, NTV2_XptFrameBuffer2YUV);
    const auto found = SettingsOf(board);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        board.ClearWrites();
        ASSERT_EQ(OpenDevice(), 0);
        c.connect();
        // Holds in every case, including those where the connect answered -1.
        EXPECT_EQ(board.Register(kVRegApplicationPID),
                  static_cast<ULWord>(QV_CurrentProcessId()));
        device.reset();
        ASSERT_EQ(SettingsOf(board), found);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, EveryModelTest,
                         ::testing::ValuesIn(ntv2sim::ModelsWithOutputs()));

}  // namespace
