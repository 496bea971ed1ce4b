#ifndef QV_TESTS_NTV2_SIM_BOARD_H
#define QV_TESTS_NTV2_SIM_BOARD_H

#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "NTV2Driver.h"
#include "NTV2Types.h"

namespace ntv2sim {

// One register write as the driver received it; `accepted` is false for a
// write that failed and changed nothing.
struct RegisterWrite {
    ULWord registerNumber;
    ULWord value;
    ULWord mask;
    ULWord shift;
    bool accepted;
};

// One DMA transfer; `bytes` holds what moved (empty when it failed).
struct DmaTransferRecord {
    NTV2DMAEngine engine;
    bool isRead;
    ULWord frameNumber;
    ULWord offsetBytes;
    ULWord byteCount;
    bool synchronous;
    bool accepted;
    std::vector<uint8_t> bytes;
};

// A simulated AJA board: a register file, frame memory, the driver's
// ownership registers and event subscriptions, with faults on demand.
//
// Registers that were never written read 0. Hardware registers above the
// model's highest register number and registers outside the driver range
// do not exist: reads and writes of them fail. Writing a process identifier
// into kVRegReleaseApplication gives that process's registration back.
class SimBoard : public std::enable_shared_from_this<SimBoard> {
public:
    static constexpr ULWord kFrameCount = 16;
    static constexpr ULWord kFrameBytes = 4096 * 2160 * 4;

    explicit SimBoard(NTV2DeviceID deviceID);
    SimBoard(const SimBoard&) = delete;
    SimBoard& operator=(const SimBoard&) = delete;

    NTV2DeviceID DeviceID() const { return deviceID; }

    // Setup and faults.
    void SetOpens(bool opens) { openLimit = opens ? INT_MAX : 0; }
    // The board opens for this many more card objects, then for none.
    void StopOpeningAfter(int cards) { openLimit = cardsOpened + cards; }
    // Sets a register directly: no write is logged, no fault applies.
    void SetRegister(ULWord registerNumber, ULWord value);
    void SetOwner(ULWord applicationCode, int32_t processId);
    void FailRegisterRead(ULWord registerNumber);
    void FailRegisterWrite(ULWord registerNumber);
    // The write of the first crosspoint select register fails, so clearing
    // the routing fails; connections of the named crosspoints still work.
    void FailClearRouting();
    void FailDma() { dmaFails = true; }
    // From now on transfers succeed without being made or recorded.
    void DiscardTransfers() { discardsTransfers = true; }

    // Inspection.
    ULWord Register(ULWord registerNumber) const;
    const std::vector<RegisterWrite>& Writes() const { return writes; }
    // The accepted writes of one register, in order.
    std::vector<RegisterWrite> WritesTo(ULWord registerNumber) const;
    void ClearWrites() { writes.clear(); }
    int CardsOpened() const { return cardsOpened; }
    int CardsOpen() const { return cardsOpen; }
    // Live subscriptions of all open card objects, in ascending order.
    std::vector<INTERRUPT_ENUMS> Subscriptions() const;
    const std::vector<DmaTransferRecord>& Transfers() const {
        return transfers;
    }
    void ClearTransfers() { transfers.clear(); }
    // Bytes of a frame; what DMA never wrote reads 0.
    std::vector<uint8_t> FrameBytes(ULWord frameNumber, ULWord offset,
                                    ULWord count) const;

    // Driver side, used by the connections of card objects.
    // A new connection, or null while the board does not open.
    std::unique_ptr<NTV2DriverConnection> Connect();
    bool Read(ULWord registerNumber, ULWord& value, ULWord mask, ULWord shift);
    bool Write(ULWord registerNumber, ULWord value, ULWord mask, ULWord shift);
    bool Transfer(const NTV2DmaRequest& request);
    bool Acquire(ULWord applicationCode, int32_t processId);
    void AddSubscription(INTERRUPT_ENUMS event) { subscriptions.insert(event); }
    void RemoveSubscription(INTERRUPT_ENUMS event);
    void ConnectionClosed() { --cardsOpen; }

private:
    bool Exists(ULWord registerNumber) const;
    bool FitsFrameMemory(const NTV2DmaRequest& request) const;

    NTV2DeviceID deviceID;
    int openLimit;
    bool dmaFails;
    bool discardsTransfers = false;
    int cardsOpened;
    int cardsOpen;
    std::map<ULWord, ULWord> registers;
    std::set<ULWord> failedReads;
    std::set<ULWord> failedWrites;
    std::vector<RegisterWrite> writes;
    std::multiset<INTERRUPT_ENUMS> subscriptions;
    std::vector<DmaTransferRecord> transfers;
    std::map<ULWord, std::vector<uint8_t>> frames;
};

// The boards that the simulated driver lists, in installation order.
SimBoard& InstallBoard(NTV2DeviceID deviceID);
SimBoard& Board(ULWord index);
void RemoveAllBoards();

}  // namespace ntv2sim

#endif
