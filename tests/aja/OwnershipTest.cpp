// Taking the card for this process and giving it back.
#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <vector>

#include "AjaTestSupport.h"
#include "NTV2SimWrites.h"
#include "QV_Process.h"

namespace {

using ntv2sim::AcceptedWrites;
using ntv2sim::kFullMask;
using ntv2sim::SimBoard;
using ntv2sim::Write;

// Has to differ from NTV2_OEM_TASKS, which the device sets while it holds the card; otherwise a
// restored filter could not be told from one left alone.
constexpr ULWord kBoardTaskFilter = 1;

class OwnershipTest : public AjaTest {
protected:
    // The filter is set before the device opens, so it is in place whenever the card is taken.
    // Clearing the writes afterwards leaves only those made by the test's own steps.
    OwnershipTest() : board(Install(DEVICE_ID_KONA4)) {
        board.SetRegister(kVRegEveryFrameTaskFilter, kBoardTaskFilter);
        EXPECT_EQ(OpenDevice(), 0);
        board.ClearWrites();
    }

    void ExpectOwner(ULWord code, int32_t process) {
        EXPECT_EQ(board.Register(kVRegApplicationCode), code);
        EXPECT_EQ(board.Register(kVRegApplicationPID),
                  static_cast<ULWord>(process));
    }

    // Giving back clears the owner's code and process, leaves this process's id in the release
    // register and returns the reference count to zero.
    void ExpectGivenBack() {
        ExpectOwner(0, 0);
        EXPECT_EQ(board.Register(kVRegReleaseApplication),
                  static_cast<ULWord>(QV_CurrentProcessId()));
        EXPECT_EQ(board.Register(kVRegAcquireReferenceCount), 0u);
    }

    SimBoard& board;
};

// None leaves the owner registers untouched, while ProcessZero writes a signature together with
// process id 0. Both must count as a free card.
enum class Owner { None, Self, ProcessZero, Ended, Live };

struct AcquireCase {
    const char* situation;
    Owner owner;
    ULWord ownerCode;
    int32_t result;
};

void PrintTo(const AcquireCase& acquire, std::ostream* out) {
    *out << acquire.situation;
}

// The helper process is stored in the caller's optional and not in a local, so that it is still
// running when Acquire looks at the owner. None and ProcessZero share the default, 0.
int32_t ProcessOf(Owner owner, std::optional<RunningProcess>& live) {
    switch (owner) {
    case Owner::Self: return QV_CurrentProcessId();
    case Owner::Ended: return kEndedProcess;
    case Owner::Live: return live.emplace().Id();
    default: return 0;
    }
}

class AcquireTest : public OwnershipTest,
                    public ::testing::WithParamInterface<AcquireCase> {};

TEST_P(AcquireTest, TakesTheCardUnlessItIsHeld) {
    const AcquireCase& acquire = GetParam();
    std::optional<RunningProcess> live;
    const int32_t ownerProcess = ProcessOf(acquire.owner, live);
    // An id of 0 means that no live process could be provided. Going on would test an owner with
    // process 0, which is expected to succeed, against the result -1.
    if (acquire.owner == Owner::Live && ownerProcess == 0)
        GTEST_SKIP() << "no other running process found";
    if (acquire.owner != Owner::None)
        board.SetOwner(acquire.ownerCode, ownerProcess);

    EXPECT_EQ(device->Acquire(), acquire.result);
    if (acquire.result == 0) {
        ExpectOwner(kSignature, QV_CurrentProcessId());
        EXPECT_EQ(board.Register(kVRegAcquireReferenceCount), 1u);
        EXPECT_EQ(board.Register(kVRegEveryFrameTaskFilter),
                  ULWord{NTV2_OEM_TASKS});
        // Display reveals what the object itself believes: 0 when it holds the card, -2 when it
        // does not.
        EXPECT_EQ(device->Display(nullptr), 0);
    } else {
        // A refused Acquire must leave the other owner's registration, the reference count and the
        // task filter as they were.
        ExpectOwner(acquire.ownerCode, ownerProcess);
        EXPECT_EQ(board.Register(kVRegAcquireReferenceCount), 0u);
        EXPECT_TRUE(board.WritesTo(kVRegEveryFrameTaskFilter).empty());
        EXPECT_EQ(device->Display(nullptr), -2);
    }
}

// The process id alone does not decide: this process with another signature is taken over, but
// with the device's own signature the card belongs to another object here and is refused. An owner
// that has ended does not block the card.
INSTANTIATE_TEST_SUITE_P(
    Owners, AcquireTest,
    ::testing::Values(
        AcquireCase{"free card", Owner::None, 0, 0},
        AcquireCase{"owner process 0", Owner::ProcessZero, kSignature, 0},
        AcquireCase{"this process, other signature", Owner::Self,
                    kOtherSignature, 0},
        AcquireCase{"this process and signature, not taken by this object",
                    Owner::Self, kSignature, -1},
        AcquireCase{"ended owner", Owner::Ended, kSignature, 0},
        AcquireCase{"another live process", Owner::Live, kSignature, -1}));

TEST_F(OwnershipTest, TheObjectHoldingTheCardTakesItAgainWithoutTheDriver) {
    ASSERT_EQ(device->Acquire(), 0);
    EXPECT_EQ(device->Acquire(), 0);
    // The count stays at 1, so a single Release is enough however often the holder acquires.
    EXPECT_EQ(board.Register(kVRegAcquireReferenceCount), 1u);
}

TEST_F(OwnershipTest, ReleaseWritesBackTheTaskFilterFoundOnTakingTheCard) {
    // What a refused connect finds is the other owner's setting.
    board.SetOwner(kSignature, QV_CurrentProcessId());
    // If the refused connect saved this value, the release at the end would write back
    // NTV2_OEM_TASKS instead of kBoardTaskFilter.
    board.SetRegister(kVRegEveryFrameTaskFilter, NTV2_OEM_TASKS);
    ASSERT_EQ(ConnectIn("525i 59.94"), -1);
    board.SetOwner(0, 0);
    board.SetRegister(kVRegEveryFrameTaskFilter, kBoardTaskFilter);

    ASSERT_EQ(ConnectIn("525i 59.94"), 0);
    // The second connect happens while the card is held and the register already contains
    // NTV2_OEM_TASKS. Saving again here would lose the board's own setting.
    ASSERT_EQ(ConnectIn("625i 50.00"), 0);
    EXPECT_EQ(board.Register(kVRegEveryFrameTaskFilter),
              ULWord{NTV2_OEM_TASKS});
    device.reset();
    EXPECT_EQ(board.Register(kVRegEveryFrameTaskFilter), kBoardTaskFilter);
    ExpectGivenBack();
}

TEST_F(OwnershipTest, AnotherObjectOfThisProcessIsRefusedAtOnce) {
    ASSERT_EQ(ConnectIn("525i 59.94"), 0);
    std::unique_ptr<QV_VideoOutput> second(AJA_Video_Output_Create());
    ASSERT_EQ(second->Open(), 0);
    // Cleared after the second object has opened, so the check below covers its refused connect,
    // its refused display and its destruction.
    board.ClearWrites();

    EXPECT_EQ(second->Connect(second->FindFormat("default")), -1);
    EXPECT_EQ(second->Display(nullptr), -2);
    // Destroyed before the checks on purpose: its destructor must neither give back the card nor
    // blank the output that the first object still uses.
    second.reset();
    EXPECT_TRUE(board.Writes().empty());
    ExpectOwner(kSignature, QV_CurrentProcessId());
    EXPECT_EQ(device->Display(nullptr), 0);
}

TEST_F(OwnershipTest, AnObjectThatNeverTookTheCardWritesNothing) {
    const int opened = board.CardsOpened();
    EXPECT_EQ(device->Release(), 0);
    EXPECT_EQ(board.CardsOpened(), opened);

    device.reset();
    EXPECT_EQ(board.CardsOpened(), opened);
    // CardsOpened counts every opening so far, CardsOpen those still open; no handle may remain
    // once the object is gone.
    EXPECT_EQ(board.CardsOpen(), 0);
    EXPECT_TRUE(board.Writes().empty());
    EXPECT_TRUE(board.Transfers().empty());
}

TEST_F(OwnershipTest, WithNothingSavedReleaseOnlyGivesTheCardBack) {
    // With the filter unreadable, taking the card still succeeds but leaves no value to restore.
    // Release must then skip the filter instead of writing an invented one, so exactly two writes
    // are expected, in this order.
    board.FailRegisterRead(kVRegEveryFrameTaskFilter);
    ASSERT_EQ(device->Acquire(), 0);
    board.ClearWrites();

    EXPECT_EQ(device->Release(), 0);
    const std::vector<Write> expected = {
        {kVRegReleaseApplication, static_cast<ULWord>(QV_CurrentProcessId()),
         kFullMask, 0},
        {kVRegAcquireReferenceCount, 0, kFullMask, 0}};
    EXPECT_EQ(AcceptedWrites(board), expected);
    ExpectGivenBack();
    EXPECT_EQ(device->Display(nullptr), -2);
}

struct ReleaseFault {
    const char* situation;
    void (*inject)(SimBoard& board);
    // Whether the connections found before connecting are expected on the board again after
    // Release.
    bool routingWrittenBack;
    // Whether the reference count is expected to be written; it depends on the release register
    // having accepted its write.
    bool referenceCountWritten;
};

void PrintTo(const ReleaseFault& fault, std::ostream* out) {
    *out << fault.situation;
}

class ReleaseFaultTest : public OwnershipTest,
                         public ::testing::WithParamInterface<ReleaseFault> {};

TEST_P(ReleaseFaultTest, OnlyTheGatedStepIsLeftOut) {
    const ReleaseFault& fault = GetParam();
    // This connection has to exist before the mode is connected, because it is the routing that
    // Release is to bring back.
    ConnectOnBoard0(NTV2_XptSDIOut6Input, NTV2_XptCSC2VidYUV);
    ASSERT_EQ(ConnectIn("1080p 25.00"), 0);
    fault.inject(board);
    board.ClearWrites();

    EXPECT_EQ(device->Release(), 0);
    const CNTV2SignalRouter::Connections savedRouting = {
        {NTV2_XptSDIOut6Input, NTV2_XptCSC2VidYUV}};
    EXPECT_EQ(RoutingOfBoard0(), fault.routingWrittenBack
                                     ? savedRouting
                                     : CNTV2SignalRouter::Connections());
    EXPECT_EQ(board.Register(kVRegEveryFrameTaskFilter), kBoardTaskFilter);
    // Without the release write the count keeps the 1 from taking the card, while the routing and
    // the task filter are restored all the same.
    EXPECT_EQ(board.WritesTo(kVRegAcquireReferenceCount).size(),
              fault.referenceCountWritten ? 1u : 0u);
    EXPECT_EQ(board.Register(kVRegAcquireReferenceCount),
              fault.referenceCountWritten ? 0u : 1u);
    // The object has given the card up either way.
    EXPECT_EQ(device->Display(nullptr), -2);
    // The object no longer counts as holder even after a partly failed release, so its destructor
    // must not try a second one.
    const std::size_t writes = board.Writes().size();
    device.reset();
    EXPECT_EQ(board.Writes().size(), writes);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ReleaseFaultTest,
    ::testing::Values(ReleaseFault{"none", [](SimBoard&) {}, true, true},
                      ReleaseFault{
                          "routing cannot be cleared",
                          [](SimBoard& board) { board.FailClearRouting(); },
                          false, true},
                      ReleaseFault{"release register cannot be written",
                                   [](SimBoard& board) {
                                       board.FailRegisterWrite(
                                           kVRegReleaseApplication);
                                   },
                                   true, false}));

// Release answers 0 although it could do nothing, so the return value does not tell whether the
// card was given back. The object stays the holder and makes up for it on destruction, once the
// card opens again.
TEST_F(OwnershipTest, ReleaseKeepsTheCardWhenItDoesNotOpen) {
    ASSERT_EQ(ConnectIn("525i 59.94"), 0);
    board.SetOpens(false);
    board.ClearWrites();

    EXPECT_EQ(device->Release(), 0);
    EXPECT_TRUE(board.Writes().empty());
    // Still held: display tries the card instead of refusing.
    EXPECT_EQ(device->Display(nullptr), -1);

    board.SetOpens(true);
    device.reset();
    // Neither the connect nor the failed display transferred anything; the one transfer is the
    // destructor's frame.
    ASSERT_EQ(board.Transfers().size(), 1u);
    ExpectGivenBack();
}

}  // namespace
