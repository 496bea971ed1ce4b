/*
 * Keeps the installed boards in one process-wide list and answers the driver's count, identifier
 * and open calls from it, with the position in the list as the board index.
 */
#include <memory>
#include <vector>

#include "NTV2Driver.h"
#include "NTV2SimBoard.h"

// The simulated driver: it lists the boards that tests installed.

namespace {

std::vector<std::shared_ptr<ntv2sim::SimBoard>>& InstalledBoards() {
    static std::vector<std::shared_ptr<ntv2sim::SimBoard>> boards;
    return boards;
}

}  // namespace

namespace ntv2sim {

SimBoard& InstallBoard(NTV2DeviceID deviceID) {
    InstalledBoards().push_back(std::make_shared<SimBoard>(deviceID));
    // Refers to the board and not to its list slot, so later installs leave the reference valid.
    return *InstalledBoards().back();
}

// A bad index throws std::out_of_range here, while the driver functions below report it in their
// return value.
SimBoard& Board(ULWord index) { return *InstalledBoards().at(index); }

void RemoveAllBoards() { InstalledBoards().clear(); }

}  // namespace ntv2sim

ULWord NTV2DriverBoardCount() {
    return static_cast<ULWord>(InstalledBoards().size());
}

NTV2DeviceID NTV2DriverBoardDeviceID(ULWord boardIndex) {
    if (boardIndex >= InstalledBoards().size())
        return DEVICE_ID_NOTFOUND;
    return InstalledBoards()[boardIndex]->DeviceID();
}

std::unique_ptr<NTV2DriverConnection> NTV2DriverOpenBoard(ULWord boardIndex) {
    if (boardIndex >= InstalledBoards().size())
        return nullptr;
    return InstalledBoards()[boardIndex]->Connect();
}
