#ifndef QV_TESTS_NTV2_SIM_FIXTURE_H
#define QV_TESTS_NTV2_SIM_FIXTURE_H

#include <gtest/gtest.h>

#include <vector>

#include "NTV2SimBoard.h"
#include "ntv2devicefeatures.h"
#include "ntv2utils.h"

namespace ntv2sim {

// Base of tests that install simulated boards: every test starts and ends
// with no board installed.
class SimBoardTest : public ::testing::Test {
protected:
    SimBoardTest() { RemoveAllBoards(); }
    ~SimBoardTest() override { RemoveAllBoards(); }

    SimBoard& Install(NTV2DeviceID deviceID) { return InstallBoard(deviceID); }
};

inline std::vector<NTV2DeviceID> ModelsWithOutputs() {
    std::vector<NTV2DeviceID> models;
    for (NTV2DeviceID id : NTV2GetSupportedDevices()) {
        if (NTV2DeviceGetNumVideoOutputs(id) > 0)
            models.push_back(id);
    }
    return models;
}

}  // namespace ntv2sim

#endif
