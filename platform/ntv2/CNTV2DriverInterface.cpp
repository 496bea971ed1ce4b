/*
 * Guards access to one board and forwards each valid request to the driver connection. Attach sets
 * the connection, number and device ID together and Close clears them together; the connection
 * alone decides whether the object is open. Register, DMA and ownership calls check that first, so
 * they fail without reaching the driver on a closed object. Taking ownership can block the calling
 * thread while it retries.
 */
#include "CNTV2DriverInterface.h"

#include <chrono>
#include <thread>

#include "NTV2Registers.h"
#include "QV_Process.h"
#include "ntv2devicefeatures.h"

namespace {

constexpr int kAcquireTries = 20;
constexpr std::chrono::milliseconds kAcquireInterval(50);

bool IsValidEngine(NTV2DMAEngine engine) {
    // The range test relies on the four engine values being consecutive.
    return (engine >= NTV2_DMA1 && engine <= NTV2_DMA4) ||
           engine == NTV2_DMA_FIRST_AVAILABLE;
}

}  // namespace

CNTV2DriverInterface::CNTV2DriverInterface()
    : boardNumber(0), deviceID(DEVICE_ID_NOTFOUND) {}

CNTV2DriverInterface::~CNTV2DriverInterface() { Close(); }

bool CNTV2DriverInterface::Attach(ULWord boardIndex) {
    // The previous board is closed before the new index is checked, so a failed Attach leaves the
    // object closed.
    Close();
    if (boardIndex >= NTV2DriverBoardCount() || boardIndex > 0xFFFF)
        return false;
    connection = NTV2DriverOpenBoard(boardIndex);
    if (connection == nullptr)
        return false;
    boardNumber = static_cast<UWord>(boardIndex);
    deviceID = NTV2DriverBoardDeviceID(boardIndex);
    return true;
}

bool CNTV2DriverInterface::Close() {
    connection.reset();
    boardNumber = 0;
    deviceID = DEVICE_ID_NOTFOUND;
    return true;
}

bool CNTV2DriverInterface::IsIPDevice() const {
    return IsOpen() && NTV2DeviceCanDoIP(deviceID);
}

bool CNTV2DriverInterface::ReadRegister(ULWord registerNumber, ULWord& value,
                                        ULWord mask, ULWord shift) {
    // Shifting a 32-bit value by 32 or more is undefined in C++, so such shifts stop here.
    if (!IsOpen() || shift > 31)
        return false;
    return connection->ReadRegister(registerNumber, value, mask, shift);
}

bool CNTV2DriverInterface::WriteRegister(ULWord registerNumber, ULWord value,
                                         ULWord mask, ULWord shift) {
    if (!IsOpen() || shift > 31)
        return false;
    return connection->WriteRegister(registerNumber, value, mask, shift);
}

bool CNTV2DriverInterface::DmaTransfer(NTV2DMAEngine engine, bool isRead,
                                       ULWord frameNumber, ULWord* frameBuffer,
                                       ULWord offsetBytes, ULWord byteCount,
                                       bool synchronous) {
    if (!IsOpen() || frameBuffer == nullptr || !IsValidEngine(engine))
        return false;
    const NTV2DmaRequest request = {engine,      isRead,      frameNumber,
                                    frameBuffer, offsetBytes, byteCount,
                                    synchronous};
    return connection->DmaTransfer(request);
}

bool CNTV2DriverInterface::AcquireStreamForApplication(ULWord applicationType,
                                                       int32_t processId) {
    if (!IsOpen())
        return false;
    if (TryAcquire(applicationType, processId))
        return true;
    ULWord owner = 0;
    // If the owner can't be read, nothing is released: only an owner known to have ended may lose
    // its registration.
    if (!ReadRegister(kVRegApplicationPID, owner) ||
        QV_IsProcessRunning(static_cast<int32_t>(owner)))
        return false;
    WriteRegister(kVRegReleaseApplication, owner);
    return TryAcquire(applicationType, processId);
}

// The caller must have checked that the board is open, as the connection is used unchecked. The
// first try comes at once, so 20 failed tries sleep 19 times, about 950 ms; two failed rounds take
// about 1.9 s.
bool CNTV2DriverInterface::TryAcquire(ULWord applicationType,
                                      int32_t processId) {
    for (int attempt = 0; attempt < kAcquireTries; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(kAcquireInterval);
        if (connection->AcquireStream(applicationType, processId))
            return true;
    }
    return false;
}
