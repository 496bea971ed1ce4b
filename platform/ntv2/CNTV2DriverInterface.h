#ifndef CNTV2_DRIVER_INTERFACE_H
#define CNTV2_DRIVER_INTERFACE_H

#include <memory>

#include "NTV2Driver.h"
#include "NTV2Types.h"

// The driver operations that every card object offers: register I/O, DMA
// and application ownership of the board. Every operation on an object that
// is not open answers false.
class CNTV2DriverInterface {
public:
    CNTV2DriverInterface();
    CNTV2DriverInterface(const CNTV2DriverInterface&) = delete;
    CNTV2DriverInterface& operator=(const CNTV2DriverInterface&) = delete;
    virtual ~CNTV2DriverInterface();

    // Closes the board, which ends what this object subscribed.
    bool Close();
    bool IsOpen() const { return connection != nullptr; }
    // The number of the board this object is open on.
    UWord GetIndexNumber() const { return boardNumber; }
    // DEVICE_ID_NOTFOUND while not open.
    NTV2DeviceID GetDeviceID() const { return deviceID; }
    bool IsIPDevice() const;

    // On failure `value` is left as it was. Shifts above 31 fail.
    bool ReadRegister(ULWord registerNumber, ULWord& value,
                      ULWord mask = 0xFFFFFFFF, ULWord shift = 0);
    bool WriteRegister(ULWord registerNumber, ULWord value,
                       ULWord mask = 0xFFFFFFFF, ULWord shift = 0);
    // Moves `byteCount` bytes between `frameBuffer` and the card's frame,
    // from the card when `isRead` is true.
    bool DmaTransfer(NTV2DMAEngine engine, bool isRead, ULWord frameNumber,
                     ULWord* frameBuffer, ULWord offsetBytes, ULWord byteCount,
                     bool synchronous = true);

    // Registers the process as the board's owner under the application
    // code. While another owner holds the board it tries 20 times, 50 ms
    // apart; if that owner's process has ended, its registration is given
    // back and 20 more tries follow. A live owner makes it answer false.
    bool AcquireStreamForApplication(ULWord applicationType, int32_t processId);

protected:
    bool Attach(ULWord boardIndex);
    NTV2DriverConnection* Connection() { return connection.get(); }

private:
    bool TryAcquire(ULWord applicationType, int32_t processId);

    std::unique_ptr<NTV2DriverConnection> connection;
    UWord boardNumber;
    NTV2DeviceID deviceID;
};

#endif
