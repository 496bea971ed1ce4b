/*
 * Checks how a card is claimed for an application and given up again. Ownership lives in board
 * registers as an application code and a process identifier, with a count of acquisitions beside
 * them. The tests preset an owner or acquire through the card, then read those registers and the
 * write log to see whether the claim was granted and whether an old owner was released first.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "NTV2SimFixture.h"
#include "QV_Process.h"
#include "ntv2card.h"
#include "ntv2devicescanner.h"

namespace {

using ntv2sim::SimBoard;

constexpr ULWord kApplication = 0x714C455A;  // "ZELq"
constexpr ULWord kOtherApplication = 0x44434241;
// Above every process identifier that Linux or Windows hands out.
constexpr int32_t kEndedProcess = 0x7FFFFFF0;

class OwnershipTest : public ntv2sim::SimBoardTest {
protected:
    OwnershipTest() : board(Install(DEVICE_ID_KONA4)) {
        EXPECT_TRUE(CNTV2DeviceScanner::GetDeviceAtIndex(0, card));
    }

    void ExpectOwner(ULWord application, int32_t process) {
        EXPECT_EQ(board.Register(kVRegApplicationCode), application);
        EXPECT_EQ(board.Register(kVRegApplicationPID),
                  static_cast<ULWord>(process));
    }

    SimBoard& board;
    CNTV2Card card;
};

TEST_F(OwnershipTest, FreeCardIsTaken) {
    const int32_t self = QV_CurrentProcessId();
    EXPECT_TRUE(card.AcquireStreamForApplication(kApplication, self));
    ExpectOwner(kApplication, self);
    EXPECT_EQ(board.Register(kVRegAcquireReferenceCount), 1u);
    // The same owner may acquire again; the count rises from 1 to 2 instead of the call being
    // refused.
    EXPECT_TRUE(card.AcquireStreamForApplication(kApplication, self));
    EXPECT_EQ(board.Register(kVRegAcquireReferenceCount), 2u);
    // Neither acquisition shows up in the write log, although both changed registers.
    EXPECT_TRUE(board.Writes().empty());

    CNTV2Card closed;
    EXPECT_FALSE(closed.AcquireStreamForApplication(kApplication, self));
}

TEST_F(OwnershipTest, LiveOtherOwnerKeepsTheCard) {
    // The test's own process plays the other owner because it is certain to be running.
    const int32_t liveOwner = QV_CurrentProcessId();
    board.SetOwner(kOtherApplication, liveOwner);
    EXPECT_FALSE(card.AcquireStreamForApplication(kApplication, kEndedProcess));
    ExpectOwner(kOtherApplication, liveOwner);
    EXPECT_TRUE(board.Writes().empty());
}

TEST_F(OwnershipTest, EndedOwnerIsTakenOver) {
    const int32_t self = QV_CurrentProcessId();
    board.SetOwner(kOtherApplication, kEndedProcess);
    EXPECT_TRUE(card.AcquireStreamForApplication(kApplication, self));
    ExpectOwner(kApplication, self);
    // The one logged write releases the ended owner by its process identifier. The claim that
    // follows is not logged.
    ASSERT_EQ(board.Writes().size(), 1u);
    EXPECT_EQ(board.Writes()[0].registerNumber,
              ULWord{kVRegReleaseApplication});
    EXPECT_EQ(board.Writes()[0].value, static_cast<ULWord>(kEndedProcess));
}

TEST_F(OwnershipTest, ReleaseByProcessClearsOnlyItsOwnRegistration) {
    const int32_t self = QV_CurrentProcessId();
    board.SetOwner(kApplication, self);
    // The write succeeds although the identifier does not match, so its result does not tell
    // whether the owner was released.
    EXPECT_TRUE(card.WriteRegister(kVRegReleaseApplication,
                                   static_cast<ULWord>(self) + 1));
    ExpectOwner(kApplication, self);
    EXPECT_TRUE(
        card.WriteRegister(kVRegReleaseApplication, static_cast<ULWord>(self)));
    ExpectOwner(0, 0);
}

}  // namespace
