/*
 * Checks how the display object finds its devices, lists and looks them up, and destroys them. A
 * test queues scripts for the factories, lets the first call that needs devices enumerate them,
 * and compares the answers with the live fakes, the factory call counts and the event log. Scripts
 * have to be queued before that first call, because a completed enumeration is not repeated until
 * a disconnect has emptied the list. ListDevices and FindDevice trigger enumeration, while
 * ListModes and HasDevices only look at what is already there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "CoreTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RegistryTest : public CoreTest {};

TEST_F(RegistryTest, NewDisplayObjectTouchesNothingUntilNeeded) {
    QueueTwoDevices();
    const char** place = nullptr;
    for (const char* name :
         {static_cast<const char*>(nullptr), "", "default", "Deck", "Aja"})
        EXPECT_EQ(display->ListModes(name, &place), 0);
    EXPECT_FALSE(display->HasDevices());
    EXPECT_EQ(place, nullptr);
    EXPECT_EQ(FakeFactories::Calls(Backend::DeckLink), 0);
    EXPECT_EQ(FakeFactories::Calls(Backend::Aja), 0);
    // The display object is destroyed before the last checks so that they also cover its
    // destructor, which must trace nothing when no device was listed.
    display.reset();
    EXPECT_THAT(TraceRecorder::Lines(), IsEmpty());
    EXPECT_EQ(FakeVideoOutput::LiveCount(), 0u);
}

TEST_F(RegistryTest, ListDevicesWithNoDeviceLeavesPlaceAndEnumeratesOnce) {
    // A pointer to a known array tells "left alone" apart from "set to null", which a null start
    // value could not.
    const char* sentinel[] = {"untouched"};
    const char** place = sentinel;
    EXPECT_EQ(display->ListDevices(&place), 0);
    EXPECT_EQ(display->ListDevices(&place), 0);
    EXPECT_EQ(place, sentinel);
    EXPECT_EQ(FakeFactories::Calls(Backend::DeckLink), 1);
    EXPECT_EQ(FakeFactories::Calls(Backend::Aja), 1);
    EXPECT_FALSE(display->HasDevices());
}

TEST_F(RegistryTest,
       EnumerationFindingNothingIsNotRepeatedByFailedDisconnects) {
    EXPECT_EQ(display->ListDevices(nullptr), 0);
    // Queued only after the empty enumeration, so any repeated one would create these fakes and
    // raise the call counts to 2. The two failing Connect calls must therefore not reset the
    // enumerated state.
    QueueTwoDevices();
    EXPECT_EQ(display->Connect(nullptr, ""), 1);
    EXPECT_EQ(display->Connect("default", nullptr), 2);
    EXPECT_EQ(display->ListDevices(nullptr), 0);
    EXPECT_EQ(FakeFactories::Calls(Backend::DeckLink), 1);
    EXPECT_EQ(FakeFactories::Calls(Backend::Aja), 1);
    // The queued fakes were never created.
    EXPECT_EQ(FakeVideoOutput::LiveCount(), 0u);
}

TEST_F(RegistryTest, ListDevicesHandsOutANewArrayOfTheDevicesOwnNames) {
    QueueTwoDevices();
    const char** first = nullptr;
    const char** second = nullptr;
    ASSERT_EQ(display->ListDevices(&first), 2);
    ASSERT_EQ(display->ListDevices(&second), 2);
    EXPECT_NE(first, second);
    EXPECT_STREQ(first[0], "Deck");
    EXPECT_STREQ(first[1], "Aja");
    EXPECT_EQ(first[2], nullptr);
    // Comparing pointers, not text, shows that the strings belong to the devices. The caller frees
    // only the array, and its entries are valid no longer than the devices are.
    EXPECT_EQ(first[0], display->FindDevice("Deck")->GetName());
    EXPECT_EQ(second[1], display->FindDevice("Aja")->GetName());
    delete[] first;
    delete[] second;
    EXPECT_TRUE(display->HasDevices());
    EXPECT_EQ(FakeFactories::Calls(Backend::DeckLink), 1);
    EXPECT_EQ(FakeFactories::Calls(Backend::Aja), 1);
}

TEST_F(RegistryTest, ListDevicesWithoutPlaceStillEnumerates) {
    QueueTwoDevices();
    // Without a place to store the array the answer is 0, even though two devices were found.
    EXPECT_EQ(display->ListDevices(nullptr), 0);
    EXPECT_TRUE(display->HasDevices());
}

// The first name goes to the DeckLink queue and the second, if there is one, to the Aja queue.
struct EmptyNameCase {
    std::vector<std::string> deviceNames;
    std::vector<const char*> expectedArray;  // every entry, nulls included
};

TEST_F(RegistryTest, ListDevicesSkipsEmptyNamesYetAllocatesForEveryDevice) {
    // The array has one entry per device plus a terminator, and the names that are not empty move
    // to the front. {"", "Aja"} gives "Aja", null, null with a count of 1; two empty names give
    // three nulls and a count of 0, but still an array to free.
    const std::vector<EmptyNameCase> cases = {
        {{"", "Aja"}, {"Aja", nullptr, nullptr}},
        {{"Deck", ""}, {"Deck", nullptr, nullptr}},
        {{"", ""}, {nullptr, nullptr, nullptr}},
        {{""}, {nullptr, nullptr}},
    };
    for (const EmptyNameCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.deviceNames));
        Restart();
        FakeFactories::Queue(Backend::DeckLink, Device(c.deviceNames[0]));
        if (c.deviceNames.size() > 1)
            FakeFactories::Queue(Backend::Aja, Device(c.deviceNames[1]));
        const char** names = nullptr;
        int32_t count = display->ListDevices(&names);
        ASSERT_NE(names, nullptr);
        int32_t expectedCount = 0;
        for (std::size_t i = 0; i < c.expectedArray.size(); ++i) {
            if (c.expectedArray[i] == nullptr) {
                EXPECT_EQ(names[i], nullptr) << "entry " << i;
            } else {
                EXPECT_STREQ(names[i], c.expectedArray[i]) << "entry " << i;
                ++expectedCount;
            }
        }
        EXPECT_EQ(count, expectedCount);
        delete[] names;
    }
}

TEST_F(RegistryTest, FindDeviceMatchesExactlyWithTheDefaultFallback) {
    QueueTwoDevices();
    struct Case {
        const char* name;
        const char* expected;  // name of the device found, null for none
    };
    // Only the exact text "default" falls back to the first device; the variants in case and
    // length show that neither prefixes nor other capitals match.
    const Case cases[] = {
        {"Deck", "Deck"},     {"Aja", "Aja"},        {"default", "Deck"},
        {"Default", nullptr}, {"defaults", nullptr}, {"defaul", nullptr},
        {"aja", nullptr},     {"", nullptr},         {nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name != nullptr ? c.name : "(null)");
        QV_VideoOutput* found = display->FindDevice(c.name);
        if (c.expected == nullptr)
            EXPECT_EQ(found, nullptr);
        else
            EXPECT_EQ(found, FakeVideoOutput::Live(c.expected));
    }
}

TEST_F(RegistryTest, FindDeviceFindsTheDevicesNamedDefaultOrEmptyByName) {
    FakeFactories::Queue(Backend::DeckLink, Device(""));
    FakeFactories::Queue(Backend::Aja, Device("default"));
    display->ListDevices(nullptr);
    // The unnamed device is first in the list, so the fallback would return that one; an exact
    // match has to be tried before it.
    EXPECT_EQ(display->FindDevice("default"), FakeVideoOutput::Live("default"));
    EXPECT_EQ(display->FindDevice(""), FakeVideoOutput::Live(""));
}

TEST_F(RegistryTest,
       FindDeviceWithoutNameOrDevicesFindsNothingAfterEnumerating) {
    EXPECT_EQ(display->FindDevice("default"), nullptr);
    EXPECT_EQ(FakeFactories::Calls(Backend::DeckLink), 1);

    Restart();
    QueueTwoDevices();
    EXPECT_EQ(display->FindDevice(nullptr), nullptr);
    EXPECT_TRUE(display->HasDevices());
}

TEST_F(RegistryTest, ListModesPicksTheFirstOrTheExactlyNamedDevice) {
    QueueTwoDevices();
    // ListModes never enumerates, so the list has to be filled before it is called.
    ASSERT_EQ(DeviceNames(), (std::vector<std::string>{"Deck", "Aja"}));

    const char** modes = nullptr;
    const char** deckModes = nullptr;
    ASSERT_EQ(display->FindDevice("Deck")->GetFormatNames(&deckModes), 3);
    for (const char* name : {static_cast<const char*>(nullptr), ""}) {
        modes = nullptr;
        EXPECT_EQ(display->ListModes(name, &modes), 3);
        // The same pointer comes back each time: the array belongs to the device, and unlike the
        // one from ListDevices it is not freed here.
        EXPECT_EQ(modes, deckModes);
    }
    ASSERT_EQ(display->ListModes("Aja", &modes), 2);
    EXPECT_STREQ(modes[0], "525i");
    EXPECT_STREQ(modes[1], "1080p30");

    const char* sentinel[] = {"untouched"};
    // Unlike FindDevice, ListModes has no fallback for "default"; here it is a name that no device
    // bears. The first device is chosen by null or empty text instead.
    for (const char* name : {"default", "Nope", "deck"}) {
        const char** place = sentinel;
        EXPECT_EQ(display->ListModes(name, &place), 0) << name;
        EXPECT_EQ(place, sentinel) << name;
    }
    EXPECT_EQ(display->ListModes(nullptr, nullptr), 0);
}

TEST_F(RegistryTest, ListModesFindsADeviceNamedDefault) {
    FakeFactories::Queue(Backend::DeckLink, DeckScript());
    FakeFactories::Queue(Backend::Aja, Device("default", {{"only", 10, 10}}));
    display->ListDevices(nullptr);
    const char** modes = nullptr;
    // One mode proves that the second device was matched by its name, as the first one would have
    // answered with 3.
    ASSERT_EQ(display->ListModes("default", &modes), 1);
    EXPECT_STREQ(modes[0], "only");
}

TEST_F(RegistryTest, ListModesNeitherEnumeratesNorTouchesTheStatusText) {
    FailConnect();
    const char** modes = nullptr;
    EXPECT_EQ(display->ListModes("Failing", &modes), 1);
    EXPECT_TRUE(display->HasDevices());
    // The text left by the failed connection must survive the ListModes call above.
    EXPECT_STREQ(display->GetStatusText(), "-1");
    EXPECT_EQ(FakeFactories::Calls(Backend::DeckLink), 1);
}

TEST_F(RegistryTest,
       DeviceWhoseOpenFailsIsDestroyedAtOnceAndTheNextFactoryRuns) {
    struct Case {
        int32_t openDeviceResult;
        int32_t enumerateResult;
    };
    // The first case fails while opening, the second opens well and fails while listing its modes.
    // Any result other than 0 counts as failure, whatever its sign.
    for (const Case& c : {Case{-1, 0}, Case{0, 5}}) {
        SCOPED_TRACE(c.openDeviceResult);
        Restart();
        FakeScript broken = Device("Broken", {{"m", 1, 1}});
        broken.openDeviceResult = c.openDeviceResult;
        broken.enumerateResult = c.enumerateResult;
        FakeFactories::Queue(Backend::DeckLink, broken);
        FakeFactories::Queue(Backend::Aja, AjaScript());

        EXPECT_EQ(DeviceNames(), std::vector<std::string>{"Aja"});
        std::vector<std::string> events = FakeLog::Events();
        auto destroyed = std::find(events.begin(), events.end(), "~Broken");
        auto ajaOpened =
            std::find(events.begin(), events.end(), "OpenDevice Aja");
        // The iterators compare positions in the log. A missing "~Broken" would give the end
        // position and fail this check too.
        EXPECT_LT(destroyed, ajaOpened);
        EXPECT_EQ(std::count(events.begin(), events.end(), "Next Broken"), 0);
        EXPECT_EQ(FakeVideoOutput::Live("Broken"), nullptr);
        // The failed device never entered the list, so it disappears without the trace line that
        // listed devices get.
        for (const std::string& line : TraceRecorder::Lines())
            EXPECT_EQ(line.find("deleting"), std::string::npos) << line;
    }
}

TEST_F(RegistryTest, EnumerationThatRunsOutOfMemoryKeepsNoDevice) {
    FakeScript starved = AjaScript();
    starved.openRunsOutOfMemory = true;
    FakeFactories::Queue(Backend::DeckLink, DeckScript());
    FakeFactories::Queue(Backend::Aja, starved);
    // The exception comes from the second device when the first is already open. Both must be
    // freed on the way out.
    EXPECT_THROW(display->ListDevices(nullptr), std::bad_alloc);
    EXPECT_EQ(FakeVideoOutput::Live("Aja"), nullptr);
    EXPECT_EQ(FakeVideoOutput::Live("Deck"), nullptr);

    // The aborted enumeration does not count as done, so the next call asks the factories again.
    QueueTwoDevices();
    EXPECT_THAT(DeviceNames(), ElementsAre("Deck", "Aja"));
}

TEST_F(RegistryTest, NextChainsFurtherDevicesOfTheFamilyUntilNullOrFailure) {
    FakeScript deck = Device("Deck");
    FakeScript broken = Device("Deck3");
    broken.openDeviceResult = -2;
    // Each device passes the remaining chain on, so Deck2 hands out Deck3. As that one fails to
    // open, the chain ends there and Deck4 is never created, but the Aja factory still gets its
    // turn.
    deck.next = {Device("Deck2"), broken, Device("Deck4")};
    FakeFactories::Queue(Backend::DeckLink, deck);
    FakeFactories::Queue(Backend::Aja, AjaScript());

    EXPECT_EQ(DeviceNames(),
              (std::vector<std::string>{"Deck", "Deck2", "Aja"}));
    EXPECT_THAT(
        FakeLog::Events(),
        ElementsAre("OpenDevice Deck", "EnumerateFormats Deck", "Next Deck",
                    "OpenDevice Deck2", "EnumerateFormats Deck2", "Next Deck2",
                    "OpenDevice Deck3", "~Deck3", "OpenDevice Aja",
                    "EnumerateFormats Aja", "Next Aja"));
    EXPECT_EQ(FakeFactories::Calls(Backend::DeckLink), 1);
}

TEST_F(RegistryTest, DisconnectDeletesInListOrderAndEnumeratesAfresh) {
    QueueTwoDevices();
    ASSERT_EQ(DeviceNames().size(), 2u);
    // Both logs are cleared together so that the stored line counts match the trace Timeline
    // reads.
    TraceRecorder::Clear();
    FakeLog::Clear();

    ASSERT_EQ(display->Connect("Aja", ""), 0);
    // An empty mode name disconnects. All devices go, in list order and not starting with the one
    // named, and the status line is written after the last of them is gone.
    EXPECT_THAT(
        FakeLog::Timeline(),
        ElementsAre("QVconnect('Aja', '')\n", "deleting device 'Deck'\n",
                    "~Deck", "deleting device 'Aja'\n", "~Aja",
                    "disconnect: 'Aja', mode: '', status = \n"));
    EXPECT_FALSE(display->HasDevices());
    const char** modes = nullptr;
    EXPECT_EQ(display->ListModes(nullptr, &modes), 0);

    QueueTwoDevices();
    EXPECT_EQ(DeviceNames(), (std::vector<std::string>{"Deck", "Aja"}));
    // The counts add up over the whole test: one call from the first enumeration and one from the
    // second.
    EXPECT_EQ(FakeFactories::Calls(Backend::DeckLink), 2);
    EXPECT_EQ(FakeFactories::Calls(Backend::Aja), 2);
}

TEST_F(RegistryTest,
       DestroyingTheDisplayObjectDeletesEachDeviceAfterItsTraceLine) {
    QueueTwoDevices();
    display->ListDevices(nullptr);
    TraceRecorder::Clear();
    FakeLog::Clear();
    display.reset();
    // Each trace line has to precede its delete, since it prints a name that the device itself
    // owns.
    EXPECT_THAT(FakeLog::Timeline(),
                ElementsAre("deleting device 'Deck'\n", "~Deck",
                            "deleting device 'Aja'\n", "~Aja"));
}

}  // namespace
