/*
 * Checks how the display object makes an image sized for the current mode. The place for the
 * result is checked first, then the devices are enumerated and the name looked up, and then the
 * pixel type is checked; a refusal leaves the place as it was. The named device only has to exist
 * and lends the image its name, while width, height and aspect come from the shared current mode.
 * A caller that gets an image must release it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "CoreTest.h"

namespace {

class DeviceImageTest : public CoreTest {
protected:
    // The place for the image holds this until the display object writes it.
    QV_XIImage* const unwritten = reinterpret_cast<QV_XIImage*>(&placeMark);
    // Only the address counts, as a pointer no call would return; the number is never read. The
    // member above may take that address before this one is initialised.
    int placeMark = 0;
};

// A null place is refused before any device is sought, so not even the factory is called.
TEST_F(DeviceImageTest, WithoutPlaceAnswersOneAndEnumeratesNothing) {
    QueueTwoDevices();
    EXPECT_EQ(display->CreateDeviceImage("Deck", 0, nullptr), 1);
    EXPECT_EQ(FakeFactories::Calls(Backend::DeckLink), 0);
    EXPECT_FALSE(display->HasDevices());
}

// The status text is emptied together with the enumeration, which this refusal never reaches.
TEST_F(DeviceImageTest, WithoutPlaceLeavesTheStatusText) {
    FailConnect();
    EXPECT_EQ(display->CreateDeviceImage("Failing", 0, nullptr), 1);
    EXPECT_STREQ(display->GetStatusText(), "-1");
}

// "Nope" with type 4 is wrong twice and answers 2, so the lookup comes first. Types 0 to 3 are
// accepted; the nearest values outside are -1 and 4.
TEST_F(DeviceImageTest, DeviceLookupComesBeforeThePixelTypeCheck) {
    QueueTwoDevices();
    const struct {
        const char* device;
        int32_t pixelType;
        int32_t expected;
    } cases[] = {
        {"Nope", 4, 2},        {nullptr, 0, 2},   {"", 1, 2},
        {"deck", 0, 2},        {"Deck", 4, 1},    {"Deck", -1, 1},
        {"Aja", INT32_MIN, 1}, {"default", 5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixelType);
        QV_XIImage* image = unwritten;
        EXPECT_EQ(display->CreateDeviceImage(c.device, c.pixelType, &image),
                  c.expected);
        // A caller may therefore keep an older pointer in the place when the call fails.
        EXPECT_EQ(image, unwritten);
    }
}

// Success, a bad pixel type and an unknown device all pass through the enumeration, so each loses
// the "-1" left by the failed connect.
TEST_F(DeviceImageTest, WithPlaceEmptiesTheStatusTextWhateverItAnswers) {
    const struct {
        const char* device;
        int32_t pixelType;
        int32_t expected;
    } cases[] = {{"Failing", 0, 0}, {"Failing", 9, 1}, {"Nope", 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Restart();
        FailConnect();
        QV_XIImage* image = nullptr;
        EXPECT_EQ(display->CreateDeviceImage(c.device, c.pixelType, &image),
                  c.expected);
        EXPECT_STREQ(display->GetStatusText(), "");
        if (image != nullptr)
            image->Release();
    }
}

// Row bytes are width times bits over 8 without padding: 100 x 32 / 8 = 400 and 100 x 128 / 8 =
// 1600. The codes do not follow the order of the types, as 2 gives 12 and 3 gives 10.
TEST_F(DeviceImageTest, PixelTypesMapToCodesAndRowBytes) {
    FakeFactories::Queue(Backend::DeckLink, Device("Deck", {{"m", 100, 50}}));
    ASSERT_EQ(display->Connect("Deck", "m"), 0);
    const struct {
        int32_t pixelType;
        int32_t code;
        int32_t bits;
        int32_t rowBytes;
    } cases[] = {
        {0, 0, 32, 400}, {1, 1, 32, 400}, {2, 12, 128, 1600}, {3, 10, 32, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixelType);
        QV_XIImage* image = nullptr;
        ASSERT_EQ(display->CreateDeviceImage("Deck", c.pixelType, &image), 0);
        EXPECT_EQ(image->GetPixelFormat(), c.code);
        EXPECT_EQ(image->GetBitsPerPixel(), c.bits);
        EXPECT_EQ(image->GetRowBytes(), c.rowBytes);
        EXPECT_EQ(image->GetWidth(), 100);
        EXPECT_EQ(image->GetHeight(), 50);
        EXPECT_EQ(image->GetPixelAspect(), 1.0);
        EXPECT_EQ(image->GetValueB(), 1.0);
        EXPECT_FALSE(image->GetFlagA());
        EXPECT_FALSE(image->GetFlagB());
        // The image comes without pixel memory.
        EXPECT_EQ(image->GetRow(0), nullptr);
        EXPECT_STREQ(image->GetName(), "Deck_default");
        image->Release();
    }
}

// The text passed in is used and not the name of the device found: "default" leads to Deck but
// makes "default_default". The empty name works here because one device is really unnamed.
TEST_F(DeviceImageTest, NameIsTheDeviceNameAsPassed) {
    FakeFactories::Queue(Backend::DeckLink, Device("Deck"));
    FakeFactories::Queue(Backend::Aja, Device(""));
    for (const char* name : {"default", "Deck", ""}) {
        QV_XIImage* image = nullptr;
        ASSERT_EQ(display->CreateDeviceImage(name, 0, &image), 0) << name;
        EXPECT_EQ(image->GetName(), std::string(name) + "_default");
        image->Release();
    }
}

// Nothing was connected, so there is no mode to take a size from. The call succeeds all the same,
// and allocating memory for the empty image is no error.
TEST_F(DeviceImageTest, WithoutCurrentModeTheImageIsEmpty) {
    QueueTwoDevices();
    QV_XIImage* image = nullptr;
    ASSERT_EQ(display->CreateDeviceImage("Aja", 2, &image), 0);
    EXPECT_EQ(image->GetWidth(), 0);
    EXPECT_EQ(image->GetHeight(), 0);
    EXPECT_EQ(image->GetRowBytes(), 0);
    EXPECT_EQ(image->GetPixelAspect(), 0.0);
    EXPECT_EQ(image->AllocateBuffer(), 0);
    image->Release();
}

// Deck's mode is current while Aja is named, so the size is Deck's and the name Aja's. Type 3 has
// 32 bits, which makes 2048 x 32 / 8 = 8192.
TEST_F(DeviceImageTest, SizeComesFromTheCurrentModeWhicheverDeviceIsNamed) {
    FakeScript deck = Device("Deck", {{"wide", 2048, 1080, 24.0, 0.5}});
    FakeFactories::Queue(Backend::DeckLink, deck);
    FakeFactories::Queue(Backend::Aja, AjaScript());
    ASSERT_EQ(display->Connect("Deck", "wide"), 0);
    QV_XIImage* image = nullptr;
    ASSERT_EQ(display->CreateDeviceImage("Aja", 3, &image), 0);
    EXPECT_EQ(image->GetWidth(), 2048);
    EXPECT_EQ(image->GetHeight(), 1080);
    EXPECT_EQ(image->GetRowBytes(), 8192);
    EXPECT_EQ(image->GetPixelAspect(), 0.5);
    EXPECT_STREQ(image->GetName(), "Aja_default");

    // The image keeps nothing of the devices it was made for.
    ASSERT_EQ(display->Connect("Deck", nullptr), 0);
    display.reset();
    EXPECT_EQ(image->GetWidth(), 2048);
    image->Release();
}

// The product wraps before the division, which fixes sign and size: 0x04000001 x 32 is 2^31 + 32,
// wraps to -2^31 + 32 and gives -268435452. INT32_MAX x 32 wraps to -32 and gives -4. The width
// itself is reported unchanged.
TEST_F(DeviceImageTest, RowBytesWrapAsSigned32BitForExtremeWidths) {
    const struct {
        int32_t width;
        int32_t pixelType;
        int32_t rowBytes;
    } cases[] = {
        // width x bits per pixel wraps as signed 32-bit before the / 8
        {67108863, 1, 268435452},     // the widest that does not wrap
        {0x04000000, 0, -268435456},  // 32w = 2^31
        {0x04000001, 3, -268435452},
        {0x02000000, 2, 0},  // 128w = 2^32
        {INT32_MAX, 0, -4},
        {INT32_MAX, 2, -16},
        {INT32_MIN, 0, 0},
        {-3, 2, -48},
        {-1, 1, -4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " type " +
                     std::to_string(c.pixelType));
        Restart();
        FakeFactories::Queue(Backend::DeckLink,
                             Device("Deck", {{"m", c.width, 1}}));
        ASSERT_EQ(display->Connect("Deck", "m"), 0);
        QV_XIImage* image = nullptr;
        ASSERT_EQ(display->CreateDeviceImage("Deck", c.pixelType, &image), 0);
        EXPECT_EQ(image->GetWidth(), c.width);
        EXPECT_EQ(image->GetRowBytes(), c.rowBytes);
        image->Release();
    }
}

}  // namespace
