/*
 * Exercises register access and DMA of a CNTV2Card against a simulated board. The fixture installs
 * one board and opens the card on it, so a test acts through the card and checks the effect
 * through the board, or prepares the board and checks what the card reports. The board logs
 * register writes and DMA transfers, refused ones included, which lets the tests tell a call that
 * was logged as not accepted from one that never got as far as the log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "NTV2SimFixture.h"
#include "ntv2card.h"
#include "ntv2devicefeatures.h"
#include "ntv2devicescanner.h"

namespace {

using ntv2sim::DmaTransferRecord;
using ntv2sim::SimBoard;

class DriverInterfaceTest : public ntv2sim::SimBoardTest {
protected:
    // The board has to be installed before the scan. The initializer runs ahead of the body, so
    // index 0 finds it.
    DriverInterfaceTest() : board(Install(DEVICE_ID_CORVID)) {
        EXPECT_TRUE(CNTV2DeviceScanner::GetDeviceAtIndex(0, card));
    }

    SimBoard& board;
    CNTV2Card card;
};

TEST_F(DriverInterfaceTest, MaskedRegisterAccessTouchesOnlyTheField) {
    board.SetRegister(kRegGlobalControl, 0xAAAAAAAA);
    // The value is shifted into the field before it is merged: 0x5 << 8 is 0x500, which replaces
    // the A in bits 8 to 11. The read below masks the same bits and shifts them back down to 0x5.
    EXPECT_TRUE(card.WriteRegister(kRegGlobalControl, 0x5, 0xF00, 8));
    EXPECT_EQ(board.Register(kRegGlobalControl), 0xAAAAA5AAu);
    ULWord value = 0;
    EXPECT_TRUE(card.ReadRegister(kRegGlobalControl, value, 0xF00, 8));
    EXPECT_EQ(value, 0x5u);
    EXPECT_TRUE(card.ReadRegister(kRegCh1OutputFrame, value));
    EXPECT_EQ(value, 0u);
}

TEST_F(DriverInterfaceTest, FailedAccessLeavesDestinationAndRegister) {
    const ULWord beyondHighest =
        NTV2DeviceGetMaxRegisterNumber(DEVICE_ID_CORVID) + 1;
    board.SetRegister(kRegCh1OutputFrame, 7);
    board.FailRegisterRead(kRegCh1OutputFrame);
    board.FailRegisterWrite(kRegCh1OutputFrame);
    // Three reasons for refusal: a register told to fail, a number one above the model's highest,
    // and a number one past kVRegLast.
    for (ULWord number :
         {ULWord{kRegCh1OutputFrame}, beyondHighest, ULWord{kVRegLast} + 1}) {
        ULWord value = 42;
        EXPECT_FALSE(card.ReadRegister(number, value)) << number;
        EXPECT_EQ(value, 42u) << number;
        EXPECT_FALSE(card.WriteRegister(number, 1)) << number;
    }
    EXPECT_EQ(board.Register(kRegCh1OutputFrame), 7u);
    // Refused writes are logged too, one for each pass of the loop.
    ASSERT_EQ(board.Writes().size(), 3u);
    EXPECT_FALSE(board.Writes()[0].accepted);

    ULWord value = 42;
    // A shift of 32 is as wide as the register, and C++ leaves such a shift of a 32-bit value
    // undefined, so both calls have to fail and value keeps its 42.
    EXPECT_FALSE(card.ReadRegister(kRegGlobalControl, value, 0xFFFFFFFF, 32));
    EXPECT_FALSE(card.WriteRegister(kRegGlobalControl, 1, 0xFFFFFFFF, 32));
    EXPECT_EQ(value, 42u);
    EXPECT_TRUE(card.WriteRegister(kVRegEveryFrameTaskFilter, NTV2_OEM_TASKS));
    EXPECT_EQ(board.Register(kVRegEveryFrameTaskFilter), 2u);
}

TEST_F(DriverInterfaceTest, DmaMovesFrameMemoryAndIsRecorded) {
    std::vector<ULWord> frame = {0x03020100, 0x07060504, 0x0B0A0908};
    const ULWord bytes = static_cast<ULWord>(frame.size() * 4);
    EXPECT_TRUE(card.DmaTransfer(NTV2_DMA_FIRST_AVAILABLE, false, 5,
                                 frame.data(), 16, bytes, true));
    // The window opens 4 bytes before the 12 written at offset 16 and closes 4 bytes after them,
    // so a stray byte on either side would show. Words lie in little-endian order: 0x03020100
    // becomes 0, 1, 2, 3.
    const std::vector<uint8_t> written = board.FrameBytes(5, 12, 20);
    EXPECT_EQ(written, (std::vector<uint8_t>{0, 0, 0, 0, 0,  1,  2, 3, 4, 5,
                                             6, 7, 8, 9, 10, 11, 0, 0, 0, 0}));

    std::vector<ULWord> back(2, 0xFFFFFFFF);
    // Offset 20 is 4 bytes into the data written at 16, so the read begins with the second word
    // and its 8 bytes fill both elements.
    EXPECT_TRUE(
        card.DmaTransfer(NTV2_DMA2, true, 5, back.data(), 20, 8, false));
    EXPECT_EQ(back, (std::vector<ULWord>{0x07060504, 0x0B0A0908}));

    ASSERT_EQ(board.Transfers().size(), 2u);
    const DmaTransferRecord& write = board.Transfers()[0];
    EXPECT_EQ(write.engine, NTV2_DMA_FIRST_AVAILABLE);
    EXPECT_FALSE(write.isRead);
    EXPECT_EQ(write.frameNumber, 5u);
    EXPECT_EQ(write.offsetBytes, 16u);
    EXPECT_EQ(write.byteCount, bytes);
    EXPECT_TRUE(write.synchronous);
    EXPECT_TRUE(write.accepted);
    EXPECT_EQ(write.bytes,
              std::vector<uint8_t>(written.begin() + 4, written.begin() + 16));
    EXPECT_TRUE(board.Transfers()[1].isRead);
    EXPECT_FALSE(board.Transfers()[1].synchronous);
}

TEST_F(DriverInterfaceTest, RefusedDmaMovesNothing) {
    std::vector<ULWord> frame(4, 0x01010101);
    // A null buffer and an engine number of 5 are refused before anything is logged. The three
    // refusals after the emptiness check do reach the log.
    EXPECT_FALSE(
        card.DmaTransfer(NTV2_DMA_FIRST_AVAILABLE, false, 0, nullptr, 0, 16));
    EXPECT_FALSE(card.DmaTransfer(static_cast<NTV2DMAEngine>(5), false, 0,
                                  frame.data(), 0, 16));
    EXPECT_TRUE(board.Transfers().empty());
    EXPECT_FALSE(card.DmaTransfer(NTV2_DMA1, false, SimBoard::kFrameCount,
                                  frame.data(), 0, 16));
    // The transfer starts 8 bytes before the end of the frame and asks for 16, so it would overrun
    // by 8.
    EXPECT_FALSE(card.DmaTransfer(NTV2_DMA1, false, 0, frame.data(),
                                  SimBoard::kFrameBytes - 8, 16));
    board.FailDma();
    EXPECT_FALSE(card.DmaTransfer(NTV2_DMA1, false, 0, frame.data(), 0, 16));
    ASSERT_EQ(board.Transfers().size(), 3u);
    for (const DmaTransferRecord& transfer : board.Transfers()) {
        EXPECT_FALSE(transfer.accepted);
        EXPECT_TRUE(transfer.bytes.empty());
    }
    EXPECT_EQ(board.FrameBytes(0, 0, 16), std::vector<uint8_t>(16, 0));
}

}  // namespace
