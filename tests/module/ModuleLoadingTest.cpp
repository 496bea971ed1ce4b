// Loads the built module at run time and drives it only through the host's
// header, as a host does. No backend offers a device in this build.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "LoadedModule.h"

namespace {

// Memory handed back through the release callback, in order.
std::vector<std::pair<QV_XIImage*, unsigned char*>> releasedBuffers;
// Set from inside the callback; -1 means it has not run.
int32_t widthSeenOnRelease = -1;

void RecordRelease(QV_XIImage* image, unsigned char* memory) {
    releasedBuffers.emplace_back(image, memory);
    // Asks the image itself, which works only if the callback comes before the image is destroyed.
    widthSeenOnRelease = image->GetWidth();
}

// Null must not be streamed or put into a std::string, so the traces print this text instead.
const char* Text(const char* name) { return name ? name : "(null)"; }

class ModuleTest : public LoadedModuleTest {
protected:
    // The records are globals that outlive a test, so each test starts by clearing them.
    ModuleTest() {
        releasedBuffers.clear();
        widthSeenOnRelease = -1;
    }

    QV_XIImage* MemoryImage(unsigned char* memory, int32_t width,
                            int32_t height, int32_t rowBytes,
                            int32_t pixelCode = 0) {
        return display->CreateImage(memory, width, height, rowBytes, "frame",
                                    false, pixelCode, 1.0, 1.0, false, false);
    }

    void ExpectNoCurrentMode() {
        for (const char* device :
             {static_cast<const char*>(nullptr), "", "default", "x"}) {
            SCOPED_TRACE(Text(device));
            char buffer[8];
            // Filled with a known letter so that any write shows, even a lone terminator.
            std::memset(buffer, 'z', sizeof buffer);
            EXPECT_FALSE(display->GetModeName(device, buffer, sizeof buffer));
            EXPECT_EQ(std::string(buffer, sizeof buffer), "zzzzzzzz");
            EXPECT_EQ(display->GetWidth(device), 0);
            EXPECT_EQ(display->GetHeight(device), 0);
            EXPECT_EQ(display->GetPixelAspect(device), 0.0);
        }
    }
};

TEST_F(ModuleTest, ListsNoDevicesAndNoModes) {
    // The list pointer starts at an array of the test's own; when nothing is found it must still
    // point there.
    const char* sentinel[] = {"untouched"};
    const char** names = sentinel;

    EXPECT_FALSE(display->HasDevices());
    // The second pass checks that an earlier empty listing does not change the next answer.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(display->ListDevices(&names), 0);
        EXPECT_EQ(names, sentinel);
    }
    EXPECT_EQ(display->ListDevices(nullptr), 0);
    EXPECT_FALSE(display->HasDevices());
    for (const char* device :
         {static_cast<const char*>(nullptr), "", "default", "x"}) {
        SCOPED_TRACE(Text(device));
        EXPECT_EQ(display->ListModes(device, &names), 0);
        EXPECT_EQ(names, sentinel);
    }
    ExpectNoCurrentMode();
}

TEST_F(ModuleTest, ConnectAndDisconnectFindNoDevice) {
    struct Case {
        const char* device;
        const char* mode;
        int32_t status;
    };
    // The device name is judged first: null or empty is a bad argument whatever the mode, while
    // "default" counts as a name and fails only because no device is found.
    const Case cases[] = {
        {nullptr, "mode", QV_STATUS_BAD_ARGUMENT},
        {"", "mode", QV_STATUS_BAD_ARGUMENT},
        {nullptr, "default", QV_STATUS_BAD_ARGUMENT},
        {"x", "mode", QV_STATUS_NO_DEVICE},
        {"default", "mode", QV_STATUS_NO_DEVICE},
        {"default", "default", QV_STATUS_NO_DEVICE},
        // An empty or absent mode asks for a disconnect.
        {"x", "", QV_STATUS_NO_DEVICE},
        {"default", nullptr, QV_STATUS_NO_DEVICE},
        {nullptr, "", QV_STATUS_BAD_ARGUMENT},
        {"", nullptr, QV_STATUS_BAD_ARGUMENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Text(c.device)) + " / " + Text(c.mode));
        EXPECT_EQ(display->Connect(c.device, c.mode), c.status);
    }
    EXPECT_FALSE(display->HasDevices());
    ExpectNoCurrentMode();
}

TEST_F(ModuleTest, DisplayFindsNoDevice) {
    unsigned char memory[4 * 2 * 2] = {};
    QV_XIImage* image = MemoryImage(memory, 2, 2, 8);
    QV_XIImage* unsupported = MemoryImage(memory, 2, 2, 8, 2);

    EXPECT_EQ(display->Display("default", image), QV_STATUS_NO_DEVICE);
    // Here a null device means no device found, whereas Connect calls it a bad argument.
    EXPECT_EQ(display->Display(nullptr, image), QV_STATUS_NO_DEVICE);
    // The device lookup comes before the image checks.
    EXPECT_EQ(display->Display("default", nullptr), QV_STATUS_NO_DEVICE);
    EXPECT_EQ(display->Display("default", unsupported), QV_STATUS_NO_DEVICE);

    EXPECT_EQ(unsupported->Release(), -1);
    EXPECT_EQ(image->Release(), -1);
}

TEST_F(ModuleTest, CreateDeviceImageFindsNoDevice) {
    // A real image whose address shows below that a failed call leaves the caller's pointer as it
    // was.
    QV_XIImage* placeholder = MemoryImage(nullptr, 1, 1, 4);
    for (const char* device :
         {static_cast<const char*>(nullptr), "", "default", "x"}) {
        for (int32_t pixelType : {0, 3, 4, -1}) {
            SCOPED_TRACE(std::string(Text(device)) + " type " +
                         std::to_string(pixelType));
            // The missing result pointer is reported ahead of the missing device. With a pointer
            // given, the answer is the same for every pixel type, so the type does not come into
            // it before a device is found.
            EXPECT_EQ(display->CreateDeviceImage(device, pixelType, nullptr),
                      QV_STATUS_BAD_ARGUMENT);
            QV_XIImage* image = placeholder;
            EXPECT_EQ(display->CreateDeviceImage(device, pixelType, &image),
                      QV_STATUS_NO_DEVICE);
            EXPECT_EQ(image, placeholder);
        }
    }
    EXPECT_EQ(placeholder->Release(), -1);
}

TEST_F(ModuleTest, ImageOverHostMemoryAnswersItsProperties) {
    // Pixels of code 12 take 128 bits, so three need 48 bytes. The 64-byte rows leave 16 spare,
    // which shows that rows are found by row length and not by width.
    const int32_t width = 3, height = 4, rowBytes = 64;
    std::vector<unsigned char> memory(rowBytes * height);
    QV_XIImage* image =
        display->CreateImage(memory.data(), width, height, rowBytes, "frame",
                             true, 12, 1.5, 2.5, true, false);
    ASSERT_NE(image, nullptr);

    EXPECT_EQ(image->GetWidth(), width);
    EXPECT_EQ(image->GetHeight(), height);
    EXPECT_EQ(image->GetRowBytes(), rowBytes);
    EXPECT_EQ(image->GetRow(0), memory.data());
    EXPECT_EQ(image->GetRow(3), memory.data() + 3 * rowBytes);
    EXPECT_EQ(image->GetPixelFormat(), 12);
    EXPECT_EQ(image->GetBitsPerPixel(), 128);
    EXPECT_EQ(image->GetPixelAspect(), 1.5);
    EXPECT_EQ(image->GetValueB(), 2.5);
    EXPECT_EQ(image->GetValueC(), 0.0);
    EXPECT_STREQ(image->GetName(), "frame");
    EXPECT_TRUE(image->IsValid());
    EXPECT_TRUE(image->IsValidB());
    EXPECT_TRUE(image->GetFlagA());
    EXPECT_FALSE(image->GetFlagB());
    EXPECT_EQ(image->GetReserved(), 0);

    // The answers are not plain counts: AddRef gives 3 on an image with one reference, and Release
    // gives 0 while a reference remains and -1 when the last one goes.
    EXPECT_EQ(image->AddRef(), 3);
    EXPECT_EQ(image->Release(), 0);
    EXPECT_EQ(image->Release(), -1);
    // Memory passed to CreateImage comes with no callback, so nothing is handed back and the
    // vector keeps its block.
    EXPECT_TRUE(releasedBuffers.empty());
}

TEST_F(ModuleTest, BottomUpImageAddressesRowsDownwards) {
    const int32_t height = 3, stride = 16;
    std::vector<unsigned char> memory(stride * height);
    // The image is given the address of its top row, which is stored last: (3 - 1) * 16 = 32 bytes
    // in. Each further row lies 16 bytes lower, so row 2 is at the start of the memory.
    unsigned char* top = memory.data() + (height - 1) * stride;
    QV_XIImage* image = display->CreateImage(top, 4, height, -stride, nullptr,
                                             false, 1, 1.0, 1.0, false, true);

    EXPECT_EQ(image->GetRowBytes(), -stride);
    EXPECT_EQ(image->GetRow(0), top);
    EXPECT_EQ(image->GetRow(1), top - stride);
    EXPECT_EQ(image->GetRow(height - 1), memory.data());
    // A null name given at creation is read back as an empty string, not as null.
    ASSERT_NE(image->GetName(), nullptr);
    EXPECT_STREQ(image->GetName(), "");
    EXPECT_EQ(image->Release(), -1);
}

TEST_F(ModuleTest, BuffersAreFreedOrHandedBack) {
    const int32_t width = 4, height = 3, rowBytes = 16;
    unsigned char memory[rowBytes * height];
    QV_XIImage* image = MemoryImage(nullptr, width, height, rowBytes);
    EXPECT_EQ(image->GetRow(0), nullptr);

    // An own block spans the whole image and is freed without the callback.
    EXPECT_EQ(image->AllocateBuffer(), 0);
    ASSERT_NE(image->GetRow(0), nullptr);
    // Writes all 48 bytes from row 0 on, which needs one block with the rows in ascending order.
    std::memset(image->GetRow(0), 0xab, rowBytes * height);
    // This replaces the image's own block, so the callback passed here must not run for it; it
    // belongs to the memory now being attached.
    EXPECT_EQ(image->AttachBuffer(memory, true, RecordRelease), 0);
    EXPECT_EQ(image->GetRow(0), memory);
    EXPECT_TRUE(releasedBuffers.empty());

    // Attached memory goes back to the callback when replaced...
    EXPECT_EQ(image->AllocateBuffer(), 0);
    ASSERT_EQ(releasedBuffers.size(), 1u);
    EXPECT_EQ(releasedBuffers[0], std::make_pair(image, &memory[0]));
    EXPECT_NE(image->GetRow(0), memory);

    // ...and when the last reference goes, while the image still answers.
    EXPECT_EQ(image->AttachBuffer(memory, false, RecordRelease), 0);
    EXPECT_EQ(image->Release(), -1);
    ASSERT_EQ(releasedBuffers.size(), 2u);
    // The image is gone by now; its pointer is only compared, not followed.
    EXPECT_EQ(releasedBuffers[1], std::make_pair(image, &memory[0]));
    EXPECT_EQ(widthSeenOnRelease, width);
}

TEST_F(ModuleTest, ImageOutlivesDisplayObject) {
    unsigned char memory[8];
    QV_XIImage* image = MemoryImage(nullptr, 2, 1, 8);
    EXPECT_EQ(image->AttachBuffer(memory, false, RecordRelease), 0);

    delete display;
    // Keeps TearDown from deleting the object a second time, as deleting null does nothing. The
    // module stays loaded until then, so the image's code can still run.
    display = nullptr;

    EXPECT_EQ(image->GetRow(0), memory);
    // The last release still reaches the callback, so the image needs nothing from the display
    // object that made it.
    EXPECT_EQ(image->Release(), -1);
    ASSERT_EQ(releasedBuffers.size(), 1u);
    EXPECT_EQ(releasedBuffers[0], std::make_pair(image, &memory[0]));
}

}  // namespace
