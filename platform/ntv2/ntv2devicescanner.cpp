/*
 * Finds boards through the driver's list and leaves the opening to the card.
 */
#include "ntv2devicescanner.h"

#include "NTV2Driver.h"

bool CNTV2DeviceScanner::GetDeviceAtIndex(ULWord index, CNTV2Card& card) {
    return card.Open(index);
}

bool CNTV2DeviceScanner::GetFirstDeviceWithID(NTV2DeviceID deviceID,
                                              CNTV2Card& card) {
    const ULWord count = NTV2DriverBoardCount();
    for (ULWord index = 0; index < count; ++index) {
        if (NTV2DriverBoardDeviceID(index) == deviceID)
            return card.Open(index);
    }
    // Without a match, a card that was open before must not stay on its old board.
    card.Close();
    return false;
}
