#ifndef CNTV2_DEVICE_SCANNER_H
#define CNTV2_DEVICE_SCANNER_H

#include "NTV2Types.h"
#include "ntv2card.h"

// Opens installed cards by their place in the driver's list.
class CNTV2DeviceScanner {
public:
    // Opens `card` on board `index`; false when the index is at or past the
    // number of installed boards or the board does not open.
    static bool GetDeviceAtIndex(ULWord index, CNTV2Card& card);
    // Opens `card` on the first listed board of the model. False when no
    // board of that model is installed or the first one does not open;
    // later boards of the model are not tried.
    static bool GetFirstDeviceWithID(NTV2DeviceID deviceID, CNTV2Card& card);
};

#endif
