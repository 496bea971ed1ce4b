/*
 * Checks how the display object finds a device by name, starts or stops it, hands it images and
 * reports the current mode. Connect does double duty: with a mode name it starts a device, with a
 * null or empty one it destroys all devices. Fake devices are queued before the first call that
 * enumerates them, and their records, the trace lines and the status text then show what happened.
 * One current mode is shared by the whole display object, so the getters answer the same for
 * whatever device name they get.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CoreTest.h"

namespace {

using ::testing::ElementsAre;

// A std::string must not be built from null, and "(null)" is also the text the entry trace shows
// for a null argument.
const char* Printable(const char* text) {
    return text != nullptr ? text : "(null)";
}

class ConnectDisplayTest : public CoreTest {
protected:
    // Expects the getters to report no current mode, for any device name.
    void ExpectNoCurrentMode() {
        for (const char* name :
             {static_cast<const char*>(nullptr), "", "Deck", "Aja", "nope"}) {
            // The four marks have no terminator; they must all survive, since a getter that
            // answers false may not touch the buffer.
            char buffer[4] = {'x', 'x', 'x', 'x'};
            EXPECT_FALSE(display->GetModeName(name, buffer, sizeof buffer));
            EXPECT_EQ(std::string(buffer, 4), "xxxx");
            EXPECT_EQ(display->GetWidth(name), 0);
            EXPECT_EQ(display->GetHeight(name), 0);
            EXPECT_EQ(display->GetPixelAspect(name), 0.0);
        }
    }

    std::string ModeName() {
        // The zeroed buffer is longer than the mode names used here, so the copied text ends in a
        // null.
        char buffer[32] = {};
        if (!display->GetModeName(nullptr, buffer, sizeof buffer))
            return "(none)";
        return buffer;
    }

    // Makes an image of no size and no memory, enough where only the pixel code or the object's
    // identity counts. The caller has to release it.
    QV_XIImage* NewImage(int32_t pixelCode) {
        return display->CreateImage(nullptr, 0, 0, 0, "img", false, pixelCode,
                                    1.0, 0.0, false, false);
    }
};

// With nothing queued, a null or empty device name answers 1 and any other name 2. The lookup
// comes before the mode is considered, so a null or empty mode, which would disconnect, changes
// nothing here.
TEST_F(ConnectDisplayTest, ConnectWithoutDeviceAnswersTheNotFoundCode) {
    const struct {
        const char* device;
        const char* mode;
        int32_t expected;
    } cases[] = {
        {nullptr, "PAL", 1},
        {"", "PAL", 1},
        {"Nope", "PAL", 2},
        {"default", "default", 2},
        {"default", "PAL", 2},
        {nullptr, nullptr, 1},
        {"", "", 1},
        {"Nope", "", 2},
        {"default", nullptr, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Printable(c.device)) + ", " +
                     Printable(c.mode));
        TraceRecorder::Clear();
        EXPECT_EQ(display->Connect(c.device, c.mode), c.expected);
        // The entry line stands alone: a lookup that fails returns before the exit line is traced.
        EXPECT_EQ(TraceRecorder::Lines(),
                  std::vector<std::string>{std::string("QVconnect('") +
                                           Printable(c.device) + "', '" +
                                           Printable(c.mode) + "')\n"});
    }
}

// A wrong name must not cost the user a running output, whether the call would have connected or
// disconnected. "deck" is wrong too, as names are compared with their case.
TEST_F(ConnectDisplayTest, ConnectOrDisconnectNamingNoDeviceKeepsEverything) {
    QueueTwoDevices();
    ASSERT_EQ(display->Connect("Aja", "525i"), 0);
    for (const char* mode : {"PAL", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(display->Connect("Nope", mode), 2);
        EXPECT_EQ(display->Connect("deck", mode), 2);
    }
    // Disconnecting does not fall back to the first device when the name is missing, though
    // connecting with a real mode does.
    EXPECT_EQ(display->Connect(nullptr, ""), 1);
    EXPECT_EQ(FakeVideoOutput::LiveCount(), 2u);
    EXPECT_EQ(ModeName(), "525i");
    EXPECT_EQ(display->GetWidth(nullptr), 720);
}

// Covers the lookup beside a device that is itself called "default". A missing name takes the
// first device; "default" means the first device only when the mode is "default" as well.
TEST_F(ConnectDisplayTest, ConnectChoosesTheDevice) {
    const struct {
        const char* device;
        const char* mode;
        const char* expected;
    } cases[] = {
        {nullptr, "PAL", "Deck"},       {"", "PAL", "Deck"},
        {"default", "default", "Deck"},  // even beside a device "default"
        {"default", "only", "default"},  // the exact name wins otherwise
        {"Deck", "720p50", "Deck"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Printable(c.device)) + ", " + c.mode);
        // Each row needs new devices, because the count of connected modes below would otherwise
        // include earlier rows.
        Restart();
        FakeFactories::Queue(Backend::DeckLink, DeckScript());
        FakeFactories::Queue(Backend::Aja,
                             Device("default", {{"only", 10, 10}}));
        ASSERT_EQ(display->Connect(c.device, c.mode), 0);
        FakeVideoOutput* expected = FakeVideoOutput::Live(c.expected);
        ASSERT_EQ(expected->Connected().size(), 1u);
        QVsupportFormat* mode = expected->Connected()[0];
        // The mode handed over must come from the chosen device's own list, not from a like-named
        // mode of another device.
        EXPECT_EQ(mode->owner, expected);
        EXPECT_EQ(ModeName(), std::string(mode->name.Text()));
    }
}

// The two devices offer a mode of the same name, and the widths 8 and 16 tell which of them was
// taken.
TEST_F(ConnectDisplayTest,
       ConnectWithoutDeviceNameTakesTheFirstDeviceEvenUnnamed) {
    FakeFactories::Queue(Backend::DeckLink, Device("", {{"m", 8, 8}}));
    FakeFactories::Queue(Backend::Aja, Device("Aja", {{"m", 16, 16}}));
    ASSERT_EQ(display->Connect(nullptr, "m"), 0);
    EXPECT_EQ(FakeVideoOutput::Live("")->Connected().size(), 1u);
    EXPECT_EQ(display->GetWidth(nullptr), 8);
    EXPECT_EQ(TraceRecorder::Lines().back(),
              "connect: '', mode: 'm', status = \n");
}

// The same unnamed device is now alone. With no named device present, a missing name answers 1 and
// nothing is started.
TEST_F(ConnectDisplayTest, ConnectWithoutDeviceNameNeedsANamedDevice) {
    FakeFactories::Queue(Backend::DeckLink, Device("", {{"m", 8, 8}}));
    EXPECT_EQ(display->Connect(nullptr, "m"), 1);
    EXPECT_EQ(display->Connect("", "m"), 1);
    EXPECT_TRUE(FakeVideoOutput::Live("")->Connected().empty());
}

// PAL is queued last but is the narrowest at 720, against 1280 and 1920, so width decides and not
// the order of the script.
TEST_F(ConnectDisplayTest, DefaultModeSelectsTheNarrowestMode) {
    QueueTwoDevices();
    ASSERT_EQ(display->Connect("Deck", "default"), 0);
    EXPECT_STREQ(FakeVideoOutput::Live("Deck")->Connected()[0]->name.Text(),
                 "PAL");
    EXPECT_EQ(ModeName(), "PAL");
    EXPECT_EQ(display->GetWidth("Aja"), 720);
    // Height tells the modes apart: Aja's 525i is 720 wide as well, but 486 high.
    EXPECT_EQ(display->GetHeight(""), 576);
    EXPECT_EQ(display->GetPixelAspect(nullptr), 1.0);
}

// An unknown mode name is no error: the call answers 0 with an empty status text, yet the mode
// that was current is gone. Mode names are matched with their case, and a device without modes has
// no default to offer.
TEST_F(ConnectDisplayTest,
       ModeThatSelectsNothingClearsTheModeAndStartsNothing) {
    FakeFactories::Queue(Backend::DeckLink, DeckScript());
    FakeFactories::Queue(Backend::Aja, Device("Empty"));
    // This gives the first pair a current mode to clear and accounts for the one connected mode
    // counted at the end.
    ASSERT_EQ(display->Connect("Deck", "PAL"), 0);
    for (const auto& names :
         {std::make_pair("Deck", "pal"), std::make_pair("Deck", "Default"),
          std::make_pair("Empty", "default")}) {
        SCOPED_TRACE(names.second);
        EXPECT_EQ(display->Connect(names.first, names.second), 0);
        EXPECT_STREQ(display->GetStatusText(), "");
        ExpectNoCurrentMode();
        EXPECT_EQ(TraceRecorder::Lines().back(),
                  std::string("connect: '") + names.first + "', mode: '" +
                      names.second + "', status = \n");
    }
    EXPECT_EQ(FakeVideoOutput::Live("Deck")->Connected().size(), 1u);
    EXPECT_TRUE(FakeVideoOutput::Live("Empty")->Connected().empty());
}

TEST_F(ConnectDisplayTest, ConnectTracesEntryAndExit) {
    QueueTwoDevices();
    // Listing enumerates the devices now, so the lines traced while opening them are cleared away
    // and only those of Connect remain.
    display->ListDevices(nullptr);
    TraceRecorder::Clear();
    ASSERT_EQ(display->Connect("default", "720p50"), 0);
    // The entry line shows the name as passed, the exit line the name of the device that was
    // found.
    EXPECT_THAT(TraceRecorder::Lines(),
                ElementsAre("QVconnect('default', '720p50')\n",
                            "connect: 'Deck', mode: '720p50', status = \n"));
}

// Any result but 0 counts as a failure, positive ones included: the call answers 2000 and the
// device's own number goes into the status text as signed decimal. The last row is 2147500037 -
// 4294967296 = -2147467259.
TEST_F(ConnectDisplayTest, FailedDeviceResultsStandInTheStatusText) {
    const struct {
        int32_t result;
        const char* text;
    } cases[] = {
        {-1, "-1"},
        {-2, "-2"},
        {7, "7"},
        {INT32_MAX, "2147483647"},
        {INT32_MIN, "-2147483648"},
        {static_cast<int32_t>(0x80004005u - 0x100000000LL), "-2147467259"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Restart();
        FakeScript deck = DeckScript();
        deck.connectResult = c.result;
        deck.displayResult = c.result;
        FakeFactories::Queue(Backend::DeckLink, deck);

        EXPECT_EQ(display->Connect("Deck", "720p50"), 2000);
        EXPECT_STREQ(display->GetStatusText(), c.text);
        EXPECT_EQ(TraceRecorder::Lines().back(),
                  std::string("connect: 'Deck', mode: '720p50', status = ") +
                      c.text + "\n");
        // The chosen mode stays current even though the device refused to start.
        EXPECT_EQ(display->GetWidth(nullptr), 1280);
        EXPECT_EQ(ModeName(), "720p50");

        QV_XIImage* image = NewImage(0);
        EXPECT_EQ(display->Display("Deck", image), 2000);
        EXPECT_STREQ(display->GetStatusText(), c.text);
        image->Release();
    }
}

// The failed connect leaves "-1" behind, so an empty text afterwards proves that Display cleared
// it.
TEST_F(ConnectDisplayTest, SuccessfulCallsLeaveTheStatusTextEmpty) {
    FailConnect();
    QV_XIImage* image = NewImage(0);
    EXPECT_EQ(display->Display("Failing", image), 0);
    EXPECT_STREQ(display->GetStatusText(), "");
    image->Release();
}

// The status text is emptied by the calls that look up or list devices, even when they go on to
// fail. Calls that only read the state or make a plain image leave the last failure readable.
TEST_F(ConnectDisplayTest, EnumeratingCallsEmptyTheStatusTextOthersKeepIt) {
    const struct {
        const char* call;
        std::function<void(QV_Display_Internal&)> run;
        bool empties;
    } cases[] = {
        {"ListDevices", [](QV_Display_Internal& d) { d.ListDevices(nullptr); },
         true},
        {"FindDevice", [](QV_Display_Internal& d) { d.FindDevice(nullptr); },
         true},
        {"Connect not found",
         [](QV_Display_Internal& d) { d.Connect("Nope", "m"); }, true},
        {"Display not found",
         [](QV_Display_Internal& d) { d.Display("Nope", nullptr); }, true},
        {"Display null image",
         [](QV_Display_Internal& d) { d.Display("Failing", nullptr); }, true},
        {"ListModes",
         [](QV_Display_Internal& d) {
             const char** modes = nullptr;
             d.ListModes(nullptr, &modes);
         },
         false},
        {"HasDevices", [](QV_Display_Internal& d) { d.HasDevices(); }, false},
        {"getters",
         [](QV_Display_Internal& d) {
             char buffer[8];
             d.GetModeName(nullptr, buffer, sizeof buffer);
             d.GetWidth(nullptr);
             d.GetHeight(nullptr);
             d.GetPixelAspect(nullptr);
         },
         false},
        {"CreateImage",
         [](QV_Display_Internal& d) {
             d.CreateImage(nullptr, 1, 1, 4, "i", false, 0, 1.0, 0.0, false,
                           false)
                 ->Release();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        Restart();
        // Puts "-1" in the status text, the value a call that keeps the text must leave.
        FailConnect();
        c.run(*display);
        EXPECT_STREQ(display->GetStatusText(), c.empties ? "" : "-1");
    }
}

// Naming one device destroys them all, in list order, and not just the one named. The exit line
// comes after the deletions and repeats the name as passed, so "default" stays "default". A null
// mode reads '(null)' on entry and 'none' on exit, while an empty one stays empty.
TEST_F(ConnectDisplayTest, DisconnectDestroysEveryDeviceAndClearsTheMode) {
    const struct {
        const char* device;
        const char* mode;
        const char* entryLine;
        const char* exitLine;
    } cases[] = {
        {"Aja", "", "QVconnect('Aja', '')\n",
         "disconnect: 'Aja', mode: '', status = \n"},
        {"Deck", nullptr, "QVconnect('Deck', '(null)')\n",
         "disconnect: 'Deck', mode: 'none', status = \n"},
        {"default", nullptr, "QVconnect('default', '(null)')\n",
         "disconnect: 'default', mode: 'none', status = \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        Restart();
        QueueTwoDevices();
        ASSERT_EQ(display->Connect("Aja", "1080p30"), 0);
        // Drops the lines of enumeration and connecting, so the list below holds the disconnect
        // alone.
        TraceRecorder::Clear();

        EXPECT_EQ(display->Connect(c.device, c.mode), 0);
        EXPECT_EQ(FakeVideoOutput::LiveCount(), 0u);
        EXPECT_FALSE(display->HasDevices());
        ExpectNoCurrentMode();
        EXPECT_THAT(TraceRecorder::Lines(),
                    ElementsAre(c.entryLine, "deleting device 'Deck'\n",
                                "deleting device 'Aja'\n", c.exitLine));
    }
}

// The name passed in belongs to a device that this very call destroys. The exit line is traced
// after that and must still show it, so the text has to be kept before the devices go.
TEST_F(ConnectDisplayTest, DisconnectTakesTheDevicesOwnNameText) {
    QueueTwoDevices();
    EXPECT_EQ(display->Connect(display->FindDevice("Deck")->GetName(), ""), 0);
    EXPECT_EQ(TraceRecorder::Lines().back(),
              "disconnect: 'Deck', mode: '', status = \n");
}

// A disconnect does not start the device, so its scripted failure plays no part and the answer is
// 0.
TEST_F(ConnectDisplayTest, DisconnectAfterAFailedConnectEmptiesTheStatusText) {
    FailConnect();
    EXPECT_EQ(display->Connect("Failing", ""), 0);
    EXPECT_STREQ(display->GetStatusText(), "");
}

// Connecting a second device moves the current mode to it but neither stops nor destroys the
// first.
TEST_F(ConnectDisplayTest, ConnectLeavesEarlierDevicesRunning) {
    QueueTwoDevices();
    ASSERT_EQ(display->Connect("Deck", "1080i50"), 0);
    ASSERT_EQ(display->Connect("Aja", "525i"), 0);
    EXPECT_EQ(FakeVideoOutput::Live("Deck")->Connected().size(), 1u);
    EXPECT_EQ(FakeVideoOutput::Live("Aja")->Connected().size(), 1u);
    EXPECT_EQ(ModeName(), "525i");
    // Asking for Deck still gives the 720 of Aja's 525i, not the 1920 of the mode Deck is running.
    EXPECT_EQ(display->GetWidth("Deck"), 720);
    EXPECT_THAT(FakeLog::Events(),
                ::testing::Not(::testing::Contains("~Deck")));
}

// When several arguments are wrong, the earliest check decides the answer: 2 for the device, then
// 1 for a null image or a refused pixel code. Unlike Connect, Display never takes the first device
// for a null or empty name.
TEST_F(ConnectDisplayTest, DisplayChecksDeviceThenImageThenPixelCode) {
    QueueTwoDevices();
    QV_XIImage* image = NewImage(0);
    EXPECT_EQ(display->Display("Nope", nullptr), 2);
    EXPECT_EQ(display->Display(nullptr, image), 2);
    EXPECT_EQ(display->Display("", image), 2);
    EXPECT_EQ(display->Display("Deck", nullptr), 1);
    // These codes lie beside the accepted 0, 1, 10 and 12 or below zero.
    for (int32_t code : {2, 3, 11, 13, -1, INT32_MIN}) {
        QV_XIImage* refused = NewImage(code);
        EXPECT_EQ(display->Display("Deck", refused), 1) << code;
        refused->Release();
    }
    EXPECT_TRUE(FakeVideoOutput::Live("Deck")->Displayed().empty());
    image->Release();
}

// Displaying needs no earlier Connect and does not start the device by itself.
TEST_F(ConnectDisplayTest, DisplayHandsTheImageToTheFoundDeviceWithoutConnect) {
    QueueTwoDevices();
    // The images are held until the comparison is done; releasing one sooner could let the next
    // take the same address and blur which was displayed.
    std::vector<QV_XIImage*> images;
    for (int32_t code : {0, 1, 10, 12}) {
        images.push_back(NewImage(code));
        EXPECT_EQ(display->Display("Aja", images.back()), 0) << code;
    }
    QV_XIImage* deviceImage = nullptr;
    ASSERT_EQ(display->CreateDeviceImage("Deck", 0, &deviceImage), 0);
    images.push_back(deviceImage);
    EXPECT_EQ(display->Display("default", deviceImage), 0);

    // Compares pointers, so the device must get the very same objects, in the order of the calls.
    EXPECT_EQ(FakeVideoOutput::Live("Aja")->Displayed(),
              std::vector<QV_XIImage*>(images.begin(), images.begin() + 4));
    EXPECT_EQ(FakeVideoOutput::Live("Deck")->Displayed(),
              std::vector<QV_XIImage*>{deviceImage});
    EXPECT_TRUE(FakeVideoOutput::Live("Deck")->Connected().empty());
    for (QV_XIImage* image : images)
        image->Release();
}

// The length is a count of bytes to fill, not a limit on the text. "1080i50" has 7 characters, so
// 3 gives "108" and 7 the whole name, both without a terminator; 8 adds the null, and 11 pads with
// zeros up to the last byte, which stays '#'.
TEST_F(ConnectDisplayTest, GetModeNameCopiesExactlyTheGivenLength) {
    FakeFactories::Queue(Backend::DeckLink,
                         Device("Deck", {{"1080i50", 1, 1}}));
    ASSERT_EQ(display->Connect("Deck", "1080i50"), 0);
    const struct {
        std::uint64_t length;
        const char* expected;  // the buffer's 12 bytes afterwards
    } cases[] = {
        {0, "############"},  {3, "108#########"},      {7, "1080i50#####"},
        {8, "1080i50\0####"}, {11, "1080i50\0\0\0\0#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        char buffer[12];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_TRUE(display->GetModeName("ignored", buffer, c.length));
        // Both strings get an explicit size, as the nulls inside them would otherwise end the
        // comparison early.
        EXPECT_EQ(std::string(buffer, sizeof buffer),
                  std::string(c.expected, sizeof buffer));
    }
}

// A length of 0 writes nothing, so a null buffer is accepted then and refused for any other
// length.
TEST_F(ConnectDisplayTest, GetModeNameWithoutBufferIsFalseUnlessTheLengthIs0) {
    QueueTwoDevices();
    ASSERT_EQ(display->Connect("Deck", "PAL"), 0);
    EXPECT_FALSE(display->GetModeName("Deck", nullptr, 8));
    EXPECT_TRUE(display->GetModeName("Deck", nullptr, 0));
}

// A mode can be current without a usable name. GetModeName then answers false as if there were
// none, while the width still shows that a mode is set.
TEST_F(ConnectDisplayTest, GetModeNameIsFalseForAnEmptyOrMissingModeName) {
    FakeMode nameless{"x", 5, 5};
    nameless.nameless = true;
    FakeFactories::Queue(Backend::DeckLink, Device("Deck", {nameless}));
    FakeFactories::Queue(Backend::Aja, Device("Aja", {{"", 7, 7}}));
    for (const char* device : {"Deck", "Aja"}) {
        SCOPED_TRACE(device);
        // "default" is the only way to reach these modes, since an empty mode name would
        // disconnect instead.
        ASSERT_EQ(display->Connect(device, "default"), 0);
        char buffer[4] = {'x', 'x', 'x', 'x'};
        EXPECT_FALSE(display->GetModeName(nullptr, buffer, sizeof buffer));
        EXPECT_EQ(std::string(buffer, 4), "xxxx");
        EXPECT_NE(display->GetWidth(nullptr), 0);
    }
}

// Rate 60 and aspect 1.25 differ, so mixing up the two numbers would show. The name "other"
// belongs to no device and is answered all the same.
TEST_F(ConnectDisplayTest, GettersReportTheModesAspectNotItsFrameRate) {
    FakeFactories::Queue(Backend::DeckLink,
                         Device("Deck", {{"m", 640, 480, 60.0, 1.25}}));
    ASSERT_EQ(display->Connect("Deck", "m"), 0);
    for (const char* name :
         {static_cast<const char*>(nullptr), "", "Deck", "other"}) {
        EXPECT_EQ(display->GetWidth(name), 640);
        EXPECT_EQ(display->GetHeight(name), 480);
        EXPECT_EQ(display->GetPixelAspect(name), 1.25);
    }
}

}  // namespace
