// Finding the card and listing its modes.
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "AJA_FrameRates.h"
#include "AjaTestSupport.h"

namespace {

// A board to install: its model, and whether a card object can be opened on it.
struct Board {
    NTV2DeviceID id;
    bool opens;
};

// What the scan finds among installed boards; -1 for nothing.
struct ScanCase {
    // The boards are installed in the order given, and chosenBoard is an index into that list.
    // With -1 the device has an empty name and an empty mode list.
    const char* situation;
    std::vector<Board> boards;
    int chosenBoard;
    const char* name;
};

void PrintTo(const ScanCase& scan, std::ostream* out) {
    *out << scan.situation;
}

class ScanTest : public AjaTest,
                 public ::testing::WithParamInterface<ScanCase> {};

// Checks the choice from two sides: by the name and modes the device reports, and by how many card
// objects were opened on each board.
TEST_P(ScanTest, TakesTheFirstCardOfTheLowestModelWithOutputsThatOpens) {
    const ScanCase& scan = GetParam();
    for (const Board& board : scan.boards)
        Install(board.id).SetOpens(board.opens);

    EXPECT_EQ(OpenDevice(), scan.chosenBoard >= 0 ? 0 : -1);
    EXPECT_STREQ(device->GetName(), scan.name);
    EXPECT_EQ(device->GetFormats().Empty(), scan.chosenBoard < 0);
    // Both scans open the chosen card; the device then works on it.
    device->Blank();
    // The chosen board counts 3: one for each of the two scans and one for Blank. Every other
    // board must stay at 0, including one whose card refuses to open, so refused attempts are not
    // in this count.
    for (std::size_t i = 0; i < scan.boards.size(); ++i)
        EXPECT_EQ(ntv2sim::Board(i).CardsOpened(),
                  static_cast<int>(i) == scan.chosenBoard ? 3 : 0)
            << "board " << i;

    // The device never connected, so neither Blank nor its destruction may write a register or
    // leave a card open on any board.
    device.reset();
    for (std::size_t i = 0; i < scan.boards.size(); ++i) {
        EXPECT_TRUE(ntv2sim::Board(i).Writes().empty()) << "board " << i;
        EXPECT_EQ(ntv2sim::Board(i).CardsOpen(), 0) << "board " << i;
    }
}

// In "lowest device ID wins" the Io4K is installed last, at index 2, and is still chosen, so the
// order of installation does not decide between models. In "second card of a model not tried" the
// first Io4K does not open. The scan then passes over the second one, which would, and goes on to
// the Kona4 at index 2.
INSTANTIATE_TEST_SUITE_P(
    Boards, ScanTest,
    ::testing::Values(
        ScanCase{"no board", {}, -1, ""},
        ScanCase{
            "models without outputs",
            {{DEVICE_ID_CORVIDHEVC, true}, {DEVICE_ID_KONAIP_J2K_2I, true}},
            -1,
            ""},
        ScanCase{
            "a card that does not open", {{DEVICE_ID_KONA4, false}}, -1, ""},
        ScanCase{"lowest device ID wins",
                 {{DEVICE_ID_KONA4, true},
                  {DEVICE_ID_CORVID44, true},
                  {DEVICE_ID_IO4K, true}},
                 2,
                 "Io4K"},
        ScanCase{"model without outputs skipped",
                 {{DEVICE_ID_CORVIDHEVC, true}, {DEVICE_ID_KONAIP_S2022, true}},
                 1,
                 "KonaIP s2022"},
        ScanCase{"second card of a model not tried",
                 {{DEVICE_ID_IO4K, false},
                  {DEVICE_ID_IO4K, true},
                  {DEVICE_ID_KONA4, true}},
                 2,
                 "Kona4"}));

// The rate counts frames, not fields, so "1080i 50.00" is listed with 25. Fractional rates are the
// exact quotients: 30000 / 1001 gives 29.970029970029973.
struct ListedMode {
    int32_t format;
    const char* name;
    int32_t width;
    int32_t height;
    double frameRate;
};

// KonaLHe+ runs the SD and HD formats: listed by width, then by number.
const ListedMode kKonaLHePlusModes[] = {
    {32, "525i 59.94", 720, 486, 29.970029970029973},
    {33, "625i 50.00", 720, 576, 25.0},
    {34, "525 23.98", 720, 486, 23.976023976023978},
    {35, "525 24.00", 720, 486, 24.0},
    {36, "525psf 29.97", 720, 486, 29.970029970029973},
    {37, "625psf 25", 720, 576, 25.0},
    {4, "720p 59.94", 1280, 720, 59.940059940059946},
    {5, "720p 60.00", 1280, 720, 60.0},
    {17, "720p 50", 1280, 720, 50.0},
    {21, "720p 23.98", 1280, 720, 23.976023976023978},
    {22, "720p 25.00", 1280, 720, 25.0},
    {1, "1080i 50.00", 1920, 1080, 25.0},
    {2, "1080i 59.94", 1920, 1080, 29.970029970029973},
    {3, "1080i 60.00", 1920, 1080, 30.0},
    {6, "1080psf 23.98", 1920, 1080, 23.976023976023978},
    {7, "1080psf 24.00", 1920, 1080, 24.0},
    {8, "1080p 29.97", 1920, 1080, 29.970029970029973},
    {9, "1080p 30.00", 1920, 1080, 30.0},
    {10, "1080p 25.00", 1920, 1080, 25.0},
    {11, "1080p 23.98", 1920, 1080, 23.976023976023978},
    {12, "1080p 24.00", 1920, 1080, 24.0},
    {28, "1080psf 25", 1920, 1080, 25.0},
    {29, "1080psf 29.97", 1920, 1080, 29.970029970029973},
    {30, "1080psf 30", 1920, 1080, 30.0},
};

class ModeListTest : public AjaTest {};

// The table fixes the order as well as the contents. Width comes first, so formats 32 to 37 at 720
// precede format 4 at 1280, and format 1 at 1920 comes after format 22.
TEST_F(ModeListTest, ListsTheCardsFormatsByWidthThenNumber) {
    Install(DEVICE_ID_KONALHEPLUS);
    ASSERT_EQ(OpenDevice(), 0);
    EXPECT_STREQ(device->GetName(), "KonaLHe+");

    const QVsupportFormatList& formats = device->GetFormats();
    // Fatal, because the loop indexes the table with the list's positions.
    ASSERT_EQ(formats.Count(), std::size(kKonaLHePlusModes));
    // Collects the handle addresses to show that each mode has a number cell of its own.
    std::set<void*> cells;
    for (std::size_t i = 0; i < formats.Count(); ++i) {
        const QVsupportFormat& format = formats.At(i);
        const ListedMode& expected = kKonaLHePlusModes[i];
        EXPECT_STREQ(format.name.Text(), expected.name) << i;
        EXPECT_EQ(format.width, expected.width) << expected.name;
        EXPECT_EQ(format.height, expected.height) << expected.name;
        // An exact comparison of doubles: the device has to compute the rate in a way that gives
        // the very same value, not one merely close to it.
        EXPECT_EQ(format.frameRate, expected.frameRate) << expected.name;
        EXPECT_EQ(format.pixelAspect, 1.0) << expected.name;
        EXPECT_EQ(format.owner, device.get()) << expected.name;
        // Fatal, because the handle is dereferenced next to read the format number.
        ASSERT_NE(format.handle, nullptr) << expected.name;
        EXPECT_EQ(*static_cast<int32_t*>(format.handle), expected.format);
        cells.insert(format.handle);
    }
    // A set drops duplicates, so equal sizes mean that no two modes share a cell.
    EXPECT_EQ(cells.size(), formats.Count());
    // "default" is no mode's name; it stands for the first entry of the list.
    EXPECT_STREQ(device->FindFormat("default")->name.Text(), "525i 59.94");
}

// Looks modes up by name instead of fixing the whole list, and then checks the order by width
// alone.
TEST_F(ModeListTest, HighRateFormatsOfAFourKCard) {
    Install(DEVICE_ID_KONA4);
    ASSERT_EQ(OpenDevice(), 0);
    const struct {
        const char* name;
        double frameRate;
    } expected[] = {
        {"4x2048x1080p 119.88", 119.88011988011989},
        {"4x2048x1080p 120.00", 120.0},
        {"4x2048x1080p 47.95", 47.952047952047955},
        {"4x2048x1080p 48.00", 48.0},
        {"2048x1556psf 14.98", 14.985014985014987},
        {"2048x1556psf 15.00", 15.0},
    };
    for (const auto& mode : expected) {
        const QVsupportFormat* format = device->FindFormat(mode.name);
        // Fatal, since the next line reads through the pointer.
        ASSERT_NE(format, nullptr) << mode.name;
        EXPECT_EQ(format->frameRate, mode.frameRate) << mode.name;
    }
    std::vector<int32_t> widths;
    for (const QVsupportFormat& format : device->GetFormats())
        widths.push_back(format.width);
    // Equal widths in a row are accepted here; the order by number within a width is left to the
    // KonaLHe+ test.
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()));
    // The 4x2048 formats are two pictures wide, so the widest mode is 2 x 2048 = 4096 and not four
    // times 2048.
    EXPECT_EQ(widths.back(), 4096);
}

// The position in the array is the rate number, so an entry inserted in the middle would shift all
// that follow. Number 2, for example, has to give 60000 / 1001.
TEST(FrameRates, EveryRateNumberAndTheFallback) {
    const double expected[] = {29.970029970029973,
                               60.0,
                               59.940059940059946,
                               30.0,
                               29.970029970029973,
                               25.0,
                               24.0,
                               23.976023976023978,
                               50.0,
                               48.0,
                               47.952047952047955,
                               120.0,
                               119.88011988011989,
                               15.0,
                               14.985014985014987,
                               19.0,
                               18.981018981018984,
                               18.0,
                               17.982017982017982,
                               29.970029970029973};
    for (uint32_t rate = 0; rate < std::size(expected); ++rate)
        EXPECT_EQ(AJA_FramesPerSecond(static_cast<NTV2FrameRate>(rate)),
                  expected[rate])
            << rate;
    // 31 lies beyond the table's last number, 19, and gets the fallback, which is the same 30000 /
    // 1001 as numbers 0, 4 and 19.
    EXPECT_EQ(AJA_FramesPerSecond(static_cast<NTV2FrameRate>(31)),
              29.970029970029973);
}

}  // namespace
