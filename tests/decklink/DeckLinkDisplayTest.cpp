// The DeckLink backend as the display object drives it.
#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "DeckLinkFixture.h"
#include "ListedDevices.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DeckLinkThroughDisplay : public DeckLinkFixture {
protected:
    void SetUp() override {
        AddUsualModes();
        // Made after the modes are in place, so they are there however early the display object
        // asks for them.
        display.reset(new QV_Display_Internal());
    }

    std::vector<std::string> DeviceNames() { return ListedDevices(*display); }
};

TEST_F(DeckLinkThroughDisplay, DeckLinkDeviceIsListedBeforeTheAjaDevice) {
    EXPECT_THAT(DeviceNames(),
                ElementsAre("DeckLink Mini Monitor 4K", "Fake AJA card"));
}

TEST_F(DeckLinkThroughDisplay, WithoutDeckLinkSoftwareOnlyAjaIsListed) {
    // The display object already exists at this point, so the expected list depends on devices
    // being looked up when they are listed.
    software.Uninstall();
    EXPECT_THAT(DeviceNames(), ElementsAre("Fake AJA card"));
}

TEST_F(DeckLinkThroughDisplay, DefaultChoosesTheDeckLinkDevice) {
    TestImage image(0, 720, 4, 2880);
    // The fixture lists 1080p25 first, yet the default mode is expected to be PAL, the narrower of
    // the two.
    EXPECT_EQ(display->Connect("default", "default"), 0);
    EXPECT_EQ(display->Display("default", &image.image), 0);
    EXPECT_THAT(output.calls,
                ElementsAre("DisableVideoOutput", EnableCall(*pal)));
    EXPECT_EQ(output.displayed.size(), 1u);
    EXPECT_EQ(display->GetWidth(nullptr), 720);
}

TEST_F(DeckLinkThroughDisplay, DisconnectDisablesOutputAndReleasesAll) {
    ASSERT_EQ(display->Connect("DeckLink Mini Monitor 4K", "PAL"), 0);
    // Drops the calls made by connecting, so the check below sees those of the disconnect alone.
    output.calls.clear();

    EXPECT_EQ(display->Connect("DeckLink Mini Monitor 4K", ""), 0);
    EXPECT_THAT(output.calls, ElementsAre("DisableVideoOutput"));
    EXPECT_FALSE(display->HasDevices());
    // Checked while the display object is still alive: the disconnect itself must return the
    // references, not the destructor that TearDown runs later.
    ExpectEverythingGivenBack();
}

struct FailureCase {
    const char* situation;
    // A pointer to member picks which result of the fake output a case turns into a failure.
    qvcom::HRESULT FakeDeckLinkOutput::*result;
    bool duringConnect;
};

void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << failure.situation;
}

class DeckLinkFailures : public DeckLinkThroughDisplay,
                         public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DeckLinkFailures, ReachTheHostAs2000WithTheResultInDecimal) {
    const FailureCase& failure = GetParam();
    TestImage image(1, 720, 2, 2880);
    // Connects while every result still succeeds; the failure is set afterwards, so it strikes
    // only the call under test.
    ASSERT_EQ(display->Connect("default", "PAL"), 0);

    output.*failure.result = qvcom::FailureCode(0x80070057u);
    const int32_t status = failure.duringConnect
                               ? display->Connect("default", "1080p25")
                               : display->Display("default", &image.image);
    EXPECT_EQ(status, 2000);
    // 0x80070057 is 2147942487 unsigned; read as a signed 32-bit number it is that minus
    // 4294967296, which gives -2147024809.
    EXPECT_STREQ(display->GetStatusText(), "-2147024809");
}

INSTANTIATE_TEST_SUITE_P(
    Calls, DeckLinkFailures,
    ::testing::Values(FailureCase{"EnableVideoOutput",
                                  &FakeDeckLinkOutput::enableResult, true},
                      FailureCase{"CreateVideoFrame",
                                  &FakeDeckLinkOutput::createFrameResult,
                                  false},
                      FailureCase{"DisplayVideoFrameSync",
                                  &FakeDeckLinkOutput::displayResult, false}));

}  // namespace
