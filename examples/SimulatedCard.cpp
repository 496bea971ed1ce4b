// Linked into the example host, this installs a simulated AJA card before
// main and tells afterwards what the card received. A real host has no such
// file.
#include <cstdio>

#include "NTV2SimBoard.h"

namespace {

class SimulatedCard {
public:
    SimulatedCard() {
        std::printf(
            "The card in this run is simulated: no hardware is used.\n");
    }

    ~SimulatedCard() {
        for (const ntv2sim::DmaTransferRecord& transfer : board.Transfers()) {
            const std::vector<uint8_t>& frame = transfer.bytes;
            if (transfer.accepted)
                std::printf(
                    "The simulated card got a frame of %u bytes, top left RGB "
                    "%d %d %d.\n",
                    transfer.byteCount, frame[2], frame[1], frame[0]);
        }
    }

private:
    const ntv2sim::SimBoard& board =
        ntv2sim::InstallBoard(DEVICE_ID_KONALHEPLUS);
};

const SimulatedCard card;

}  // namespace
