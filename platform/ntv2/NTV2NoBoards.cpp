#include "NTV2Driver.h"

// The driver of a machine without AJA boards.

ULWord NTV2DriverBoardCount() { return 0; }

NTV2DeviceID NTV2DriverBoardDeviceID(ULWord) { return DEVICE_ID_NOTFOUND; }

std::unique_ptr<NTV2DriverConnection> NTV2DriverOpenBoard(ULWord) {
    return nullptr;
}
