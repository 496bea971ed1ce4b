// The AJA backend as the display object drives it.
#include <gmock/gmock.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AjaTestSupport.h"
#include "ListedDevices.h"
#include "QV_Display_Internal.h"
#include "QV_Process.h"

namespace {

using ntv2sim::SimBoard;
using ::testing::ElementsAre;

// Puts one Kona4 behind a display object. The tests act through the display and check the effect
// on the board's registers and transfers. The board is installed before the display is created,
// and the display is destroyed before the base class.
class AjaThroughDisplay : public ntv2sim::SimBoardTest {
protected:
    AjaThroughDisplay()
        : board(Install(DEVICE_ID_KONA4)), display(new QV_Display_Internal()) {
        TestFrameMemory::Reset();
    }

    std::vector<std::string> DeviceNames() { return ListedDevices(*display); }

    // The process that holds the card; 0 after a disconnect.
    ULWord Owner() const { return board.Register(kVRegApplicationPID); }

    SimBoard& board;
    std::unique_ptr<QV_Display_Internal> display;
};

TEST_F(AjaThroughDisplay, ListsTheCardAndItsModes) {
    EXPECT_FALSE(display->HasDevices());
    EXPECT_THAT(DeviceNames(), ElementsAre("Kona4"));
    const char** modes = nullptr;
    const int32_t count = display->ListModes("Kona4", &modes);
    // Fatal, because count - 1 is used as an index below.
    ASSERT_GT(count, 0);
    EXPECT_STREQ(modes[0], "525i 59.94");
    EXPECT_STREQ(modes[count - 1], "4x2048x1080p 120.00");
}

TEST_F(AjaThroughDisplay, ConnectDisplayAndDisconnect) {
    ASSERT_EQ(display->Connect("Kona4", "1080p 25.00"), 0);
    EXPECT_EQ(display->GetWidth(nullptr), 1920);
    EXPECT_EQ(Owner(), static_cast<ULWord>(QV_CurrentProcessId()));

    QV_XIImage* image = nullptr;
    ASSERT_EQ(display->CreateDeviceImage("Kona4", 0, &image), 0);
    image->AllocateBuffer();
    // One fill from row 0 covers all 1080 rows, so it relies on the device image storing them
    // top-down and without gaps.
    std::memset(image->GetRow(0), 0x7E, 1920 * 4 * 1080);
    EXPECT_EQ(display->Display("Kona4", image), 0);
    ASSERT_EQ(board.Transfers().size(), 1u);
    EXPECT_EQ(board.Transfers()[0].bytes,
              std::vector<uint8_t>(1920 * 4 * 1080, 0x7E));
    // A device image has the frame's layout: no frame is allocated.
    EXPECT_EQ(TestFrameMemory::Allocations(), 0);

    // An empty mode name disconnects. The card first gets one more frame, all zeros, and is then
    // given up.
    EXPECT_EQ(display->Connect("Kona4", ""), 0);
    EXPECT_FALSE(display->HasDevices());
    ASSERT_EQ(board.Transfers().size(), 2u);
    EXPECT_EQ(board.Transfers()[1].bytes,
              std::vector<uint8_t>(1920 * 4 * 1080, 0));
    EXPECT_EQ(Owner(), 0u);
    EXPECT_EQ(image->Release(), -1);
}

TEST_F(AjaThroughDisplay, ReconnectsAfterANewEnumeration) {
    ASSERT_EQ(display->Connect("Kona4", "default"), 0);
    ASSERT_EQ(display->Connect("Kona4", ""), 0);
    EXPECT_THAT(DeviceNames(), ElementsAre("Kona4"));

    EXPECT_EQ(display->Connect("Kona4", "720p 50"), 0);
    // A null image is answered with 1, unlike the 2000 of a backend failure.
    EXPECT_EQ(display->Display("Kona4", nullptr), 1);
    TestImage test(10, 2, 2, 8);
    EXPECT_EQ(display->Display("Kona4", &test.image), 0);
    // The image is only 2 x 2, but a whole frame of 1280 x 720 pixels at 4 bytes each is sent.
    EXPECT_EQ(board.Transfers().back().byteCount, 1280u * 4 * 720);
    EXPECT_EQ(Owner(), static_cast<ULWord>(QV_CurrentProcessId()));
}

// The host sees 2000 for any of these failures, and the status text carries the backend's own
// number: -2 for displaying without a held card, -1 for a failed connect.
TEST_F(AjaThroughDisplay, BackendFailuresReachTheHostAs2000) {
    TestImage test(0, 2, 2, 8);
    EXPECT_EQ(display->Display("Kona4", &test.image), 2000);
    EXPECT_STREQ(display->GetStatusText(), "-2");

    // Another display object of this process cannot take the held card.
    ASSERT_EQ(display->Connect("Kona4", "default"), 0);
    QV_Display_Internal second;
    EXPECT_EQ(second.Connect("Kona4", "default"), 2000);
    EXPECT_STREQ(second.GetStatusText(), "-1");
    EXPECT_EQ(second.Display("Kona4", &test.image), 2000);
    EXPECT_STREQ(second.GetStatusText(), "-2");

    // The refused attempt must not disturb the holder, and a success empties the status text
    // again.
    EXPECT_EQ(display->Display("Kona4", &test.image), 0);
    EXPECT_STREQ(display->GetStatusText(), "");
}

TEST_F(AjaThroughDisplay, AConnectFailsWhileTheCardDoesNotOpen) {
    ASSERT_THAT(DeviceNames(), ElementsAre("Kona4"));
    // The card fails to open when it is taken, then only afterwards.
    for (int cards : {0, 1}) {
        // With 0 the card cannot even be taken. With 1 it is taken, and the connect fails at the
        // next card object it opens.
        board.StopOpeningAfter(cards);
        EXPECT_EQ(display->Connect("Kona4", "720p 50"), 2000);
        EXPECT_STREQ(display->GetStatusText(), "-1");
        // The display reports the width of the requested mode even though the connect failed.
        EXPECT_EQ(display->GetWidth(nullptr), 1280);
    }
    board.SetOpens(true);
    EXPECT_EQ(display->Connect("Kona4", "720p 50"), 0);
    EXPECT_EQ(board.Register(kVRegStandardCh1), ULWord{NTV2_STANDARD_720});
}

class CorvidThroughDisplay : public ntv2sim::SimBoardTest {};

// The connect reports failure, yet the card is held, so an image shown afterwards is still
// transferred.
TEST_F(CorvidThroughDisplay, TooFewConvertersFailTheConnectButKeepTheCard) {
    SimBoard& board = Install(DEVICE_ID_CORVID);
    QV_Display_Internal display;
    EXPECT_EQ(display.Connect("Corvid", "1080i 50.00"), 2000);
    EXPECT_STREQ(display.GetStatusText(), "-1");
    TestImage test(1, 2, 2, 8);
    EXPECT_EQ(display.Display("Corvid", &test.image), 0);
    EXPECT_EQ(board.Transfers().size(), 1u);
}

}  // namespace
