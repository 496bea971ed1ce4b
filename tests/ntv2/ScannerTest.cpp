/*
 * Checks how boards are found by index or by model, and how the lifetime of a card object governs
 * what is open on a board. Boards are numbered from 0 in the order of their installation. The
 * scanner opens the card object passed to it, while the board counts the cards ever opened and
 * those open now, and lists the events subscribed through them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "NTV2SimFixture.h"
#include "ntv2card.h"
#include "ntv2devicescanner.h"

namespace {

using ntv2sim::SimBoard;

class ScannerTest : public ntv2sim::SimBoardTest {};

TEST_F(ScannerTest, NoBoardOpensNothing) {
    CNTV2Card card;
    EXPECT_FALSE(CNTV2DeviceScanner::GetDeviceAtIndex(0, card));
    EXPECT_FALSE(
        CNTV2DeviceScanner::GetFirstDeviceWithID(DEVICE_ID_KONA4, card));
    EXPECT_FALSE(card.IsOpen());
    EXPECT_EQ(card.GetDeviceID(), DEVICE_ID_NOTFOUND);
}

TEST_F(ScannerTest, FirstDeviceWithIdTriesOnlyTheFirstBoardOfTheModel) {
    SimBoard& closedKona4 = Install(DEVICE_ID_KONA4);
    Install(DEVICE_ID_CORVID44);
    SimBoard& secondKona4 = Install(DEVICE_ID_KONA4);
    // The board stays in the list but refuses to open, so it is still the first match for its
    // model.
    closedKona4.SetOpens(false);

    CNTV2Card card;
    EXPECT_FALSE(
        CNTV2DeviceScanner::GetFirstDeviceWithID(DEVICE_ID_KONA4, card));
    EXPECT_FALSE(card.IsOpen());
    // The count of 0 shows that the search did not fall back to the second KONA4 at index 2.
    EXPECT_EQ(secondKona4.CardsOpened(), 0);
    EXPECT_FALSE(
        CNTV2DeviceScanner::GetFirstDeviceWithID(DEVICE_ID_IO4K, card));

    ASSERT_TRUE(
        CNTV2DeviceScanner::GetFirstDeviceWithID(DEVICE_ID_CORVID44, card));
    // The board that refuses to open still takes index 0, which leaves 1 for the CORVID44.
    EXPECT_EQ(card.GetIndexNumber(), 1);
    EXPECT_EQ(card.GetDeviceID(), DEVICE_ID_CORVID44);
}

TEST_F(ScannerTest, DeviceAtIndexOpensThatBoardOnly) {
    Install(DEVICE_ID_KONA4);
    SimBoard& corvid = Install(DEVICE_ID_CORVID);

    CNTV2Card card;
    ASSERT_TRUE(CNTV2DeviceScanner::GetDeviceAtIndex(1, card));
    EXPECT_EQ(card.GetIndexNumber(), 1);
    EXPECT_EQ(card.GetDeviceID(), DEVICE_ID_CORVID);
    // With two boards, 2 is the first index past the end. 0x10001 would turn into 1 if it were cut
    // to 16 bits, and would then open the CORVID.
    for (ULWord index : {2u, 0x10001u, 0xFFFFFFFFu}) {
        CNTV2Card other;
        EXPECT_FALSE(CNTV2DeviceScanner::GetDeviceAtIndex(index, other))
            << index;
    }
    corvid.SetOpens(false);
    CNTV2Card refused;
    EXPECT_FALSE(CNTV2DeviceScanner::GetDeviceAtIndex(1, refused));
    // The 1 comes from the first card; the refused attempt is not counted.
    EXPECT_EQ(corvid.CardsOpened(), 1);
}

TEST_F(ScannerTest, CardObjectsCloseWithTheirSubscriptions) {
    SimBoard& board = Install(DEVICE_ID_KONA4);
    {
        CNTV2Card first;
        ASSERT_TRUE(CNTV2DeviceScanner::GetDeviceAtIndex(0, first));
        EXPECT_TRUE(first.SubscribeOutputVerticalEvent(NTV2_CHANNEL2));
        {
            CNTV2Card second;
            ASSERT_TRUE(CNTV2DeviceScanner::GetDeviceAtIndex(0, second));
            EXPECT_TRUE(second.SubscribeEvent(eOutput1));
            EXPECT_EQ(board.CardsOpen(), 2);
            // eOutput2 was subscribed first but is listed second, so the list does not follow the
            // order of subscription.
            EXPECT_EQ(board.Subscriptions(),
                      (std::vector<INTERRUPT_ENUMS>{eOutput1, eOutput2}));
        }
        // The end of the inner scope destroyed the second card, which took its own subscription
        // along and left that of the first.
        EXPECT_EQ(board.Subscriptions(),
                  std::vector<INTERRUPT_ENUMS>{eOutput2});
        EXPECT_TRUE(first.UnsubscribeEvent(eOutput2));
        EXPECT_TRUE(board.Subscriptions().empty());
        // This subscription is still active when the object is opened again, so the empty list
        // below shows that reopening drops it.
        EXPECT_TRUE(first.SubscribeOutputVerticalEvent(NTV2_CHANNEL1));
        // Opening again closes what the object had open.
        ASSERT_TRUE(CNTV2DeviceScanner::GetDeviceAtIndex(0, first));
        EXPECT_TRUE(board.Subscriptions().empty());
        EXPECT_EQ(board.CardsOpen(), 1);
    }
    EXPECT_EQ(board.CardsOpen(), 0);
    // Three opens: the first card, the second card, and the first card again.
    EXPECT_EQ(board.CardsOpened(), 3);
}

TEST_F(ScannerTest, EventsOutsideTheDevicesChannelsAreRefused) {
    SimBoard& board = Install(DEVICE_ID_KONALHEPLUS);
    CNTV2Card card;
    ASSERT_TRUE(CNTV2DeviceScanner::GetDeviceAtIndex(0, card));
    // The KONA4 test above subscribes to this channel with success, so the refusal depends on the
    // model.
    EXPECT_FALSE(card.SubscribeOutputVerticalEvent(NTV2_CHANNEL2));
    EXPECT_FALSE(card.SubscribeOutputVerticalEvent(NTV2_CHANNEL_INVALID));
    EXPECT_FALSE(card.SubscribeEvent(eNumInterruptTypes));
    EXPECT_TRUE(board.Subscriptions().empty());
}

}  // namespace
