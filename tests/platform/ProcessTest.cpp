#include <gtest/gtest.h>

#include <cstdint>

#include "QV_Process.h"

namespace {

// Above every process identifier that Linux or Windows hands out.
constexpr int32_t kEndedProcess = 0x7FFFFFF0;

TEST(Process, CurrentProcessRuns) {
    EXPECT_GT(QV_CurrentProcessId(), 0);
    EXPECT_TRUE(QV_IsProcessRunning(QV_CurrentProcessId()));
}

TEST(Process, IdentifiersOfNoProcessDoNotRun) {
    for (int32_t id : {0, -1, kEndedProcess})
        EXPECT_FALSE(QV_IsProcessRunning(id)) << id;
}

}  // namespace
