#ifndef CNTV2_WIN_DRIVER_INTERFACE_H
#define CNTV2_WIN_DRIVER_INTERFACE_H

#include "CNTV2DriverInterface.h"

// The driver interface of the platform's kernel driver: opens a board by
// its number in the driver's list.
class CNTV2WinDriverInterface : public CNTV2DriverInterface {
public:
    // Closes what was open, then opens the board; false when there is no
    // such board or it does not open.
    bool Open(ULWord boardNumber) { return Attach(boardNumber); }
};

#endif
