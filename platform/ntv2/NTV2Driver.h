#ifndef NTV2_DRIVER_H
#define NTV2_DRIVER_H

#include <memory>

#include "NTV2Types.h"

// The kernel driver as the NTV2 layer reaches it. The three functions at the
// end are defined at link time: the module links a driver with no board
// installed, test programs link simulated boards.

// One DMA transfer between host memory and a frame of the card.
struct NTV2DmaRequest {
    NTV2DMAEngine engine;
    bool isRead;  // card to host when true
    ULWord frameNumber;
    void* buffer;
    ULWord offsetBytes;
    ULWord byteCount;
    bool synchronous;
};

// An open handle on one board. Destroying it closes the handle and ends
// the event subscriptions made through it.
class NTV2DriverConnection {
public:
    virtual ~NTV2DriverConnection() = default;

    // Reads (value & mask) >> shift; on failure `value` is left as it was.
    virtual bool ReadRegister(ULWord registerNumber, ULWord& value, ULWord mask,
                              ULWord shift) = 0;
    // Sets the bits of `mask` to (value << shift) & mask.
    virtual bool WriteRegister(ULWord registerNumber, ULWord value, ULWord mask,
                               ULWord shift) = 0;
    virtual bool DmaTransfer(const NTV2DmaRequest& request) = 0;
    // Registers the process as the board's owner under the application
    // code, unless another process is registered.
    virtual bool AcquireStream(ULWord applicationCode, int32_t processId) = 0;
    virtual bool SubscribeEvent(INTERRUPT_ENUMS event) = 0;
    virtual bool UnsubscribeEvent(INTERRUPT_ENUMS event) = 0;
};

// Installed boards are numbered from 0 in the order the driver lists them.
ULWord NTV2DriverBoardCount();
// DEVICE_ID_NOTFOUND for a number at or past the board count.
NTV2DeviceID NTV2DriverBoardDeviceID(ULWord boardIndex);
// Null when the board does not open or does not exist.
std::unique_ptr<NTV2DriverConnection> NTV2DriverOpenBoard(ULWord boardIndex);

#endif
