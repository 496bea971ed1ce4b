/*
 * Exercises the behaviour that devices share: naming, opening, tracing their modes and finding a
 * mode by name. A fake device runs a script, and the fake log and the trace record what opening
 * did. Open runs OpenDevice, then EnumerateFormats, then traces the result, so name and modes
 * exist only after it. The mode list is kept in order of width, and both the default mode and the
 * list of names rest on that order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DeviceBaseTest : public CoreTest {
protected:
    // A device opened through the base open sequence.
    static std::unique_ptr<FakeVideoOutput> Opened(FakeScript script) {
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value; the
        // device is handed back even if opening failed.
        std::unique_ptr<FakeVideoOutput> device(
            new FakeVideoOutput(std::move(script)));
        EXPECT_EQ(device->Open(), 0);
        return device;
    }
};

// The script already says "Deck", but nothing of it reaches the device before Open.
TEST_F(DeviceBaseTest, FreshDeviceHasAnEmptyNameAndNoModes) {
    FakeVideoOutput device(Device("Deck"));
    EXPECT_STREQ(device.GetName(), "");
    EXPECT_EQ(device.GetNameB(), device.GetName());
    EXPECT_EQ(device.FindFormat("default"), nullptr);
    // The place starts out non-null, so the null found afterwards must have been written by the
    // call.
    const char* sentinel[] = {"untouched"};
    const char** place = sentinel;
    EXPECT_EQ(device.GetFormatNames(&place), 0);
    EXPECT_EQ(place, nullptr);
    EXPECT_EQ(device.Next(), nullptr);
    EXPECT_EQ(device.Blank(), 0);
    EXPECT_THAT(TraceRecorder::Lines(), IsEmpty());
}

// Changing the caller's array must not change the device, which keeps its own copy. Null becomes
// an empty text, so GetName gives a readable string either way.
TEST_F(DeviceBaseTest, SetNameKeepsAnEmptyCopyForNullOrEmpty) {
    FakeVideoOutput device(Device("Deck"));
    char name[] = "Card";
    device.SetName(name);
    name[0] = 'X';
    EXPECT_STREQ(device.GetName(), "Card");
    for (const char* empty : {static_cast<const char*>(nullptr), ""}) {
        device.SetName(empty);
        ASSERT_NE(device.GetName(), nullptr);
        EXPECT_STREQ(device.GetName(), "");
        EXPECT_EQ(device.GetNameB(), device.GetName());
    }
}

// The first result other than 0 is returned unchanged and ends the sequence. With -3 and 9 the
// answer is -3 and the modes are never enumerated; only a full success is traced.
TEST_F(DeviceBaseTest, OpenStopsAtTheFirstFailingStep) {
    struct Case {
        int32_t openDeviceResult;
        int32_t enumerateResult;
        int32_t expected;
        std::vector<std::string> calls;
        bool dumped;
    };
    const Case cases[] = {
        {0, 0, 0, {"OpenDevice Deck", "EnumerateFormats Deck"}, true},
        {-3, 9, -3, {"OpenDevice Deck"}, false},
        {0, 7, 7, {"OpenDevice Deck", "EnumerateFormats Deck"}, false},
        {INT32_MIN, 0, INT32_MIN, {"OpenDevice Deck"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        FakeLog::Clear();
        TraceRecorder::Clear();
        FakeScript script = Device("Deck", {{"m", 1, 1}});
        script.openDeviceResult = c.openDeviceResult;
        script.enumerateResult = c.enumerateResult;
        {
            // The inner block destroys the device before the log is compared, which accounts for
            // the "~Deck" added to the expected calls.
            FakeVideoOutput device(script);
            EXPECT_EQ(device.Open(), c.expected);
        }
        std::vector<std::string> calls = c.calls;
        calls.push_back("~Deck");
        EXPECT_EQ(FakeLog::Events(), calls);
        EXPECT_EQ(TraceRecorder::Lines().empty(), !c.dumped);
    }
}

// The modes are queued widest first and traced narrowest first. The rate has two decimals, and the
// aspect is left out.
TEST_F(DeviceBaseTest, DumpTracesTheDeviceAndItsModesInWidthOrder) {
    auto device = Opened(Device("Deck", {{"1080p5994", 1920, 1080, 59.94, 1.0},
                                         {"NTSC", 720, 486, 29.97, 0.9}}));
    EXPECT_THAT(TraceRecorder::Lines(),
                ElementsAre("\n\nVideo_Output device: 'Deck'\n",
                            "\t'NTSC' 720 486 29.97 \n",
                            "\t'1080p5994' 1920 1080 59.94 \n"));
}

TEST_F(DeviceBaseTest, DumpOfANamelessModeTracesANullName) {
    FakeMode nameless{"x", 5, 5};
    nameless.nameless = true;
    auto device = Opened(Device("", {nameless}));
    EXPECT_THAT(TraceRecorder::Lines(),
                ElementsAre("\n\nVideo_Output device: ''\n",
                            "\t'(null)' 5 5 25.00 \n"));
}

// By width the list becomes nameless 100, narrow 200, twin 250, twin 250, wide 300. No mode is
// called "default", so that word gives entry 0, although it has no name. Of the two twins the
// first is found, and the search must get past the null name to reach any of them.
TEST_F(DeviceBaseTest, FindFormatPrefersExactNamesOverTheDefaultRule) {
    FakeMode nameless{"x", 100, 1};
    nameless.nameless = true;
    auto device = Opened(Device("Deck", {{"wide", 300, 1},
                                         {"narrow", 200, 1},
                                         {"twin", 250, 1},
                                         {"twin", 250, 2},
                                         nameless}));
    const QVsupportFormatList& list = device->GetFormats();
    ASSERT_EQ(list.Count(), 5u);
    ASSERT_EQ(list.At(0).name.Text(), nullptr);
    struct Case {
        const char* name;
        const QVsupportFormat* expected;
    };
    const Case cases[] = {
        {nullptr, nullptr},      {"default", &list.At(0)},
        {"narrow", &list.At(1)}, {"twin", &list.At(2)},
        {"wide", &list.At(4)},   {"Default", nullptr},
        {"default ", nullptr},   {"defaul", nullptr},
        {"", nullptr},           {"???", nullptr},
        {"Wide", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name != nullptr ? c.name : "(null)");
        EXPECT_EQ(device->FindFormat(c.name), c.expected);
    }
}

// The mode named "default" is the wider one, 20 against 10, so the exact name must win over the
// narrowest mode.
TEST_F(DeviceBaseTest, FindFormatFindsAModeNamedDefaultBeforeTheFirstMode) {
    auto device =
        Opened(Device("Deck", {{"narrow", 10, 1}, {"default", 20, 1}}));
    EXPECT_STREQ(device->FindFormat("default")->name.Text(), "default");
}

TEST_F(DeviceBaseTest, FormatNamesAreBuiltOnceInListOrderWithoutNullEntry) {
    auto device = Opened(Device("Deck", {{"b", 20, 1}, {"a", 10, 1}}));
    // Without a place for the array the call still answers the count.
    EXPECT_EQ(device->GetFormatNames(nullptr), 2);
    const char** first = nullptr;
    const char** second = nullptr;
    EXPECT_EQ(device->GetFormatNames(&first), 2);
    EXPECT_EQ(device->GetFormatNames(&second), 2);
    ASSERT_NE(first, nullptr);
    // Both calls give the same array, and its entries point at the list's own text, so the names
    // are not copied for the caller.
    EXPECT_EQ(first, second);
    const QVsupportFormatList& list = device->GetFormats();
    EXPECT_EQ(first[0], list.At(0).name.Text());
    EXPECT_EQ(first[1], list.At(1).name.Text());
    EXPECT_STREQ(first[0], "a");
    EXPECT_STREQ(first[1], "b");
}

TEST_F(DeviceBaseTest, GetFormatsIsTheListItself) {
    auto device = Opened(Device("Deck", {{"a", 10, 1}}));
    EXPECT_EQ(&device->GetFormats(), &device->GetFormats());
    EXPECT_EQ(device->GetFormats().At(0).owner, device.get());
}

}  // namespace
