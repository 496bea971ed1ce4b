/*
 * Simulates a board in memory, with registers in a map and frame memory in byte vectors that grow
 * as DMA writes to them. Connect hands out a connection that forwards driver calls to the board
 * and, when destroyed, gives back its subscriptions and its place in the open count. Tests script
 * faults and read the logs on the board itself, where refused writes and transfers appear beside
 * the accepted ones.
 */
#include "NTV2SimBoard.h"

#include <algorithm>
#include <cstring>

#include "NTV2Registers.h"
#include "ntv2devicefeatures.h"

namespace ntv2sim {

namespace {

// A card object's handle on a simulated board.
class SimConnection : public NTV2DriverConnection {
public:
    explicit SimConnection(const std::shared_ptr<SimBoard>& board)
        : board(board) {}
    ~SimConnection() override {
        // The board holds the subscriptions of all connections together, so this one takes back
        // exactly one entry for each event it added.
        for (INTERRUPT_ENUMS event : events)
            board->RemoveSubscription(event);
        board->ConnectionClosed();
    }

    bool ReadRegister(ULWord registerNumber, ULWord& value, ULWord mask,
                      ULWord shift) override {
        return board->Read(registerNumber, value, mask, shift);
    }
    bool WriteRegister(ULWord registerNumber, ULWord value, ULWord mask,
                       ULWord shift) override {
        return board->Write(registerNumber, value, mask, shift);
    }
    bool DmaTransfer(const NTV2DmaRequest& request) override {
        return board->Transfer(request);
    }
    bool AcquireStream(ULWord applicationCode, int32_t processId) override {
        return board->Acquire(applicationCode, processId);
    }
    bool SubscribeEvent(INTERRUPT_ENUMS event) override {
        // A repeated subscription by the same connection reaches the board once, so a single
        // unsubscribe ends it.
        if (events.insert(event).second)
            board->AddSubscription(event);
        return true;
    }
    bool UnsubscribeEvent(INTERRUPT_ENUMS event) override {
        // Without this check, an event that this connection does not hold could end another
        // connection's subscription.
        if (events.erase(event) != 0)
            board->RemoveSubscription(event);
        return true;
    }

private:
    // Shared ownership keeps the board alive for an open card even after RemoveAllBoards.
    std::shared_ptr<SimBoard> board;
    std::set<INTERRUPT_ENUMS> events;
};

}  // namespace

SimBoard::SimBoard(NTV2DeviceID deviceID)
    : deviceID(deviceID),
      openLimit(INT_MAX),
      dmaFails(false),
      cardsOpened(0),
      cardsOpen(0) {}

void SimBoard::SetRegister(ULWord registerNumber, ULWord value) {
    registers[registerNumber] = value;
}

void SimBoard::SetOwner(ULWord applicationCode, int32_t processId) {
    registers[kVRegApplicationCode] = applicationCode;
    registers[kVRegApplicationPID] = static_cast<ULWord>(processId);
}

void SimBoard::FailRegisterRead(ULWord registerNumber) {
    failedReads.insert(registerNumber);
}

void SimBoard::FailRegisterWrite(ULWord registerNumber) {
    failedWrites.insert(registerNumber);
}

void SimBoard::FailClearRouting() { FailRegisterWrite(kRegFirstRoutingBlock1); }

ULWord SimBoard::Register(ULWord registerNumber) const {
    std::map<ULWord, ULWord>::const_iterator found =
        registers.find(registerNumber);
    return found != registers.end() ? found->second : 0;
}

std::vector<RegisterWrite> SimBoard::WritesTo(ULWord registerNumber) const {
    std::vector<RegisterWrite> result;
    for (const RegisterWrite& write : writes) {
        if (write.accepted && write.registerNumber == registerNumber)
            result.push_back(write);
    }
    return result;
}

std::vector<INTERRUPT_ENUMS> SimBoard::Subscriptions() const {
    return std::vector<INTERRUPT_ENUMS>(subscriptions.begin(),
                                        subscriptions.end());
}

std::vector<uint8_t> SimBoard::FrameBytes(ULWord frameNumber, ULWord offset,
                                          ULWord count) const {
    std::vector<uint8_t> bytes(count, 0);
    std::map<ULWord, std::vector<uint8_t>>::const_iterator frame =
        frames.find(frameNumber);
    if (frame == frames.end())
        return bytes;
    const std::vector<uint8_t>& memory = frame->second;
    // The result has count bytes in every case: with 10 bytes stored, offset 8 and count 4 give
    // two stored bytes and two zeros.
    for (std::size_t i = 0; i < count && offset + i < memory.size(); ++i)
        bytes[i] = memory[offset + i];
    return bytes;
}

std::unique_ptr<NTV2DriverConnection> SimBoard::Connect() {
    // cardsOpened never falls, so closing a card makes no room. With 2 opened so far,
    // StopOpeningAfter(1) sets the limit to 3 and one more open succeeds.
    if (cardsOpened >= openLimit)
        return nullptr;
    // shared_from_this needs a board already owned by a shared_ptr, which is how InstallBoard
    // creates it.
    auto connection = std::make_unique<SimConnection>(shared_from_this());
    ++cardsOpened;
    ++cardsOpen;
    return connection;
}

bool SimBoard::Exists(ULWord registerNumber) const {
    return registerNumber <= NTV2DeviceGetMaxRegisterNumber(deviceID) ||
           (registerNumber >= kVRegFirst && registerNumber <= kVRegLast);
}

bool SimBoard::Read(ULWord registerNumber, ULWord& value, ULWord mask,
                    ULWord shift) {
    // A refused read leaves value as it was. Shifts above 31 are refused because shifting a 32-bit
    // value that far is undefined.
    if (failedReads.count(registerNumber) != 0 || !Exists(registerNumber) ||
        shift > 31)
        return false;
    // The mask is in register position and applies before the shift: 0x1234 with mask 0xFF00 and
    // shift 8 reads 0x12.
    value = (Register(registerNumber) & mask) >> shift;
    return true;
}

bool SimBoard::Write(ULWord registerNumber, ULWord value, ULWord mask,
                     ULWord shift) {
    const bool accepted = failedWrites.count(registerNumber) == 0 &&
                          Exists(registerNumber) && shift <= 31;
    // Logged before the early return so that refused writes show too, with the value as passed,
    // not yet shifted.
    writes.push_back({registerNumber, value, mask, shift, accepted});
    if (!accepted)
        return false;
    // Bits outside the mask survive: 0x1234 written with value 0xAB, mask 0xFF00 and shift 8
    // becomes 0xAB34.
    const ULWord updated =
        (Register(registerNumber) & ~mask) | ((value << shift) & mask);
    registers[registerNumber] = updated;
    // Only the current owner's identifier frees the board. Another one is stored in the register
    // but leaves the ownership alone.
    if (registerNumber == kVRegReleaseApplication &&
        Register(kVRegApplicationPID) == updated) {
        registers[kVRegApplicationCode] = 0;
        registers[kVRegApplicationPID] = 0;
    }
    return true;
}

bool SimBoard::Acquire(ULWord applicationCode, int32_t processId) {
    const ULWord owner = Register(kVRegApplicationPID);
    const ULWord requester = static_cast<ULWord>(processId);
    // Zero means that nobody owns the board. The owner may acquire again, which replaces the
    // application code and raises the count; another process is refused and changes nothing.
    if (owner != 0 && owner != requester)
        return false;
    registers[kVRegApplicationCode] = applicationCode;
    registers[kVRegApplicationPID] = requester;
    ++registers[kVRegAcquireReferenceCount];
    return true;
}

void SimBoard::RemoveSubscription(INTERRUPT_ENUMS event) {
    // Erasing by iterator removes one entry, where erasing by value would also drop the equal
    // entries of other connections.
    std::multiset<INTERRUPT_ENUMS>::iterator found = subscriptions.find(event);
    if (found != subscriptions.end())
        subscriptions.erase(found);
}

bool SimBoard::FitsFrameMemory(const NTV2DmaRequest& request) const {
    // The sum is made in 64 bits, since in 32 bits an offset of 0xFFFFFFFF plus 2 bytes would wrap
    // to 1 and seem to fit. A transfer ending exactly at kFrameBytes fits.
    return request.frameNumber < kFrameCount &&
           uint64_t{request.offsetBytes} + request.byteCount <= kFrameBytes;
}

bool SimBoard::Transfer(const NTV2DmaRequest& request) {
    // Comes before the fault and range checks, so FailDma has no effect while transfers are
    // discarded.
    if (discardsTransfers)
        return true;
    DmaTransferRecord record = {request.engine,
                                request.isRead,
                                request.frameNumber,
                                request.offsetBytes,
                                request.byteCount,
                                request.synchronous,
                                false,
                                {}};
    record.accepted = !dmaFails && FitsFrameMemory(request);
    // An accepted transfer of zero bytes is recorded without touching the buffer.
    if (record.accepted && request.byteCount > 0) {
        uint8_t* host = static_cast<uint8_t*>(request.buffer);
        if (request.isRead) {
            // Going through FrameBytes makes memory that was never written arrive as zeros.
            record.bytes = FrameBytes(request.frameNumber, request.offsetBytes,
                                      request.byteCount);
            std::memcpy(host, record.bytes.data(), request.byteCount);
        } else {
            record.bytes.assign(host, host + request.byteCount);
            std::vector<uint8_t>& memory = frames[request.frameNumber];
            const std::size_t end =
                std::size_t{request.offsetBytes} + request.byteCount;
            // A frame is stored only up to its highest written byte: a first write of 50 bytes at
            // offset 100 makes 150 bytes, the first 100 of them zero.
            if (memory.size() < end)
                memory.resize(end, 0);
            std::copy(record.bytes.begin(), record.bytes.end(),
                      memory.begin() + request.offsetBytes);
        }
    }
    transfers.push_back(std::move(record));
    return transfers.back().accepted;
}

}  // namespace ntv2sim
