#ifndef QV_TESTS_NTV2_SIM_FIXTURE_H
#define QV_TESTS_NTV2_SIM_FIXTURE_H

#include <gtest/gtest.h>

#include "NTV2SimBoard.h"

namespace ntv2sim {

// Base of tests that install simulated boards: every test starts and ends
// with no board installed.
class SimBoardTest : public ::testing::Test {
protected:
    SimBoardTest() { RemoveAllBoards(); }
    ~SimBoardTest() override { RemoveAllBoards(); }

    SimBoard& Install(NTV2DeviceID deviceID) { return InstallBoard(deviceID); }
};

}  // namespace ntv2sim

#endif
