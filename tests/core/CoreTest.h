#ifndef QV_TESTS_CORE_TEST_H
#define QV_TESTS_CORE_TEST_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeFactories.h"
#include "FakeVideoOutput.h"
#include "ListedDevices.h"
#include "QV_Display_Internal.h"
#include "TraceRecorder.h"

// A fresh display object over empty factory queues, a cleared trace and
// fake log. Every fake must be gone once the display object is destroyed.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override { Restart(); }

    // Starts over, for each case of a table: the old display object goes,
    // then a new one comes over empty queues and logs.
    void Restart() {
        display.reset();
        FakeFactories::Reset();
        FakeLog::Clear();
        TraceRecorder::Clear();
        display.reset(static_cast<QV_Display_Internal*>(QV_DisplayInit()));
    }

    void TearDown() override {
        display.reset();
        EXPECT_EQ(FakeVideoOutput::LiveCount(), 0u);
    }

    // A DeckLink device "Deck" and an AJA device "Aja" with a few modes.
    static void QueueTwoDevices() {
        FakeFactories::Queue(Backend::DeckLink, DeckScript());
        FakeFactories::Queue(Backend::Aja, AjaScript());
    }

    static FakeScript DeckScript() {
        return Device("Deck", {{"1080i50", 1920, 1080, 25.0},
                               {"720p50", 1280, 720, 50.0},
                               {"PAL", 720, 576, 25.0}});
    }

    static FakeScript AjaScript() {
        return Device(
            "Aja", {{"1080p30", 1920, 1080, 30.0}, {"525i", 720, 486, 29.97}});
    }

    std::vector<std::string> DeviceNames() { return ListedDevices(*display); }

    // Makes the status text hold "-1" through a failing device connect.
    void FailConnect() {
        FakeScript failing = Device("Failing", {{"m", 64, 48}});
        failing.connectResult = -1;
        FakeFactories::Queue(Backend::DeckLink, failing);
        ASSERT_EQ(display->Connect("Failing", "m"), 2000);
        ASSERT_STREQ(display->GetStatusText(), "-1");
    }

    std::unique_ptr<QV_Display_Internal> display;
};

#endif
