// The built DLL against a DeckLink driver behind the system's COM, driven
// through the host's header alone.
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "ListedDevices.h"
#include "LoadedModule.h"
#include "SlotDriver.h"

namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using WithoutCom = LoadedModuleTest;

TEST_F(WithoutCom, NoDeviceIsFoundAndComStaysUninitialised) {
    EXPECT_THAT(ListedDevices(*display), IsEmpty());
    ULONG_PTR token = 0;
    // The call gives this error only on a thread where COM is not initialised, so it shows that
    // the device search did not initialise it and leave it so.
    EXPECT_EQ(CoGetContextToken(&token), CO_E_NOTINITIALIZED);
}

class WithCom : public LoadedModuleTest {
protected:
    // GoogleTest runs this before SetUp and the destructor after TearDown, so COM is up for as
    // long as the module is loaded. S_OK, rather than S_FALSE, means this thread had not
    // initialised it before.
    WithCom() { EXPECT_EQ(CoInitialize(nullptr), S_OK); }
    ~WithCom() override {
        // Reset by hand because members are destroyed after the destructor's body, which would be
        // after CoUninitialize.
        driver.reset();
        CoUninitialize();
    }

    std::optional<SlotDriver> driver{std::in_place};
};

TEST_F(WithCom, NoDeviceIsFoundWithoutADriver) {
    EXPECT_THAT(ListedDevices(*display), IsEmpty());
}

TEST_F(WithCom, TheHostsFrameReachesTheDriverThroughThePublishedSlots) {
    ASSERT_EQ(driver->Register(), S_OK);
    ASSERT_THAT(ListedDevices(*display), ElementsAre("Slot Monitor"));
    const char** modes = nullptr;
    ASSERT_EQ(display->ListModes("Slot Monitor", &modes), 2);
    EXPECT_STREQ(modes[0], "PAL");
    EXPECT_STREQ(modes[1], "HD 1080p 25");
    ASSERT_EQ(display->Connect("Slot Monitor", "PAL"), QV_STATUS_OK);

    std::vector<unsigned char> pixels(720 * 576 * 4);
    // The values run from 1 to 251 and are never zero. As 251 does not divide the 2880 bytes of a
    // row, neighbouring rows differ and a misplaced row would show.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<unsigned char>(1 + i % 251);
    QV_XIImage* image = nullptr;
    ASSERT_EQ(
        display->CreateDeviceImage("Slot Monitor", QV_PIXEL_TYPE_BGRA, &image),
        QV_STATUS_OK);
    image->AttachBuffer(pixels.data(), false, nullptr);
    EXPECT_EQ(display->Display("Slot Monitor", image), QV_STATUS_OK);
    image->Release();
    EXPECT_TRUE(driver->shown == pixels);

    EXPECT_EQ(display->Connect("Slot Monitor", ""), QV_STATUS_OK);
    // The driver's log has numbers in decimal, so the constant is converted the same way.
    const std::string bgra = std::to_string(0x42475241);
    EXPECT_THAT(driver->calls,
                ElementsAre("DisableVideoOutput", "EnableVideoOutput 200 0",
                            "CreateVideoFrame 720 576 2880 " + bgra + " 0",
                            "DisplayVideoFrameSync", "DisableVideoOutput"));
    EXPECT_THAT(driver->References(), Each(0));
}

}  // namespace
