/*
 * Checks an image's properties, its reference count, who owns its pixel memory and how row
 * addresses are formed. Tests create images through the fixture's display object and attach memory
 * with a callback that appends to a global list, so the length and content of that list show when
 * memory was handed back and through which callback. The list is emptied before each test. Tests
 * must release their images themselves, because deleting the display object does not destroy them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "QV_Display.h"

namespace {

// What the release callback saw, read from the image while it was called.
struct Handback {
    QV_XIImage* image;
    unsigned char* memory;
    int32_t width;
    std::string name;
    unsigned char* row0;
};

std::vector<Handback> handbacks;

void RecordHandback(QV_XIImage* image, unsigned char* memory) {
    // The getters run during the callback, and the name is copied into a string, because the image
    // may be gone when a test reads the record.
    handbacks.push_back(
        {image, memory, image->GetWidth(), image->GetName(), image->GetRow(0)});
}

void OtherHandback(QV_XIImage* image, unsigned char* memory) {
    RecordHandback(image, memory);
    // The changed name marks which of the two callbacks was called.
    handbacks.back().name = "other";
}

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override { handbacks.clear(); }
    void TearDown() override { delete display; }

    QV_XIImage* Image(unsigned char* memory, int32_t width, int32_t height,
                      int32_t rowBytes, int32_t pixelCode = 0,
                      const char* name = "img") {
        return display->CreateImage(memory, width, height, rowBytes, name,
                                    false, pixelCode, 1.0, 0.0, false, false);
    }

    QV_Display* display = QV_DisplayInit();
    // 64 bytes hold four rows of 16 bytes, the geometry that most of the ownership tests use.
    unsigned char pixels[64] = {};
    unsigned char otherPixels[64] = {};
};

TEST_F(ImageTest, CreateImageTakesEveryPropertyAsGiven) {
    char name[] = "frame";
    QV_XIImage* image = display->CreateImage(pixels, 4, 3, -16, name, true, 1,
                                             0.9, 2.5, true, false);
    // Changing the caller's text after creation shows that the image holds its own copy of the
    // name.
    name[0] = 'X';
    EXPECT_EQ(image->GetWidth(), 4);
    EXPECT_EQ(image->GetHeight(), 3);
    EXPECT_EQ(image->GetRowBytes(), -16);
    EXPECT_EQ(image->GetRow(0), pixels);
    EXPECT_EQ(image->GetPixelFormat(), 1);
    EXPECT_EQ(image->GetPixelAspect(), 0.9);
    EXPECT_EQ(image->GetValueB(), 2.5);
    EXPECT_EQ(image->GetValueC(), 0.0);
    EXPECT_STREQ(image->GetName(), "frame");
    EXPECT_TRUE(image->GetFlagA());
    EXPECT_FALSE(image->GetFlagB());
    EXPECT_TRUE(image->IsValid());
    EXPECT_TRUE(image->IsValidB());
    EXPECT_EQ(image->GetReserved(), 0);
    EXPECT_EQ(image->Release(), -1);
}

TEST_F(ImageTest, MissingOrEmptyNameReadsAsEmptyText) {
    for (const char* name : {static_cast<const char*>(nullptr), ""}) {
        QV_XIImage* image = Image(nullptr, 1, 1, 4, 0, name);
        ASSERT_NE(image->GetName(), nullptr);
        EXPECT_STREQ(image->GetName(), "");
        image->Release();
    }
}

TEST_F(ImageTest, BitsPerPixelFollowThePixelCode) {
    // An unknown code, including a negative one, is kept as given but yields 0 bits. The codes 2,
    // 11 and 13 sit right beside known ones, so a range check in place of exact matches would fail
    // here.
    const struct {
        int32_t code;
        int32_t bits;
    } cases[] = {{0, 32}, {1, 32}, {10, 32}, {12, 128}, {2, 0},
                 {11, 0}, {13, 0}, {-1, 0},  {3, 0},    {INT32_MIN, 0}};
    for (const auto& c : cases) {
        QV_XIImage* image = Image(nullptr, 1, 1, 4, c.code);
        EXPECT_EQ(image->GetPixelFormat(), c.code);
        EXPECT_EQ(image->GetBitsPerPixel(), c.bits) << "code " << c.code;
        image->Release();
    }
}

TEST_F(ImageTest, ReferenceCountsAnswerShiftedAndTheLastReleaseDestroys) {
    QV_XIImage* image = Image(nullptr, 1, 1, 4);
    image->AttachBuffer(pixels, false, RecordHandback);
    // The answers are one away from the real count. AddRef raises it from 1 to 2 and answers 3,
    // the first Release lowers it to 1 and answers 0, and the last one reaches 0 and answers -1.
    EXPECT_EQ(image->AddRef(), 3);
    EXPECT_EQ(image->Release(), 0);
    EXPECT_TRUE(handbacks.empty());
    EXPECT_EQ(image->Release(), -1);
    ASSERT_EQ(handbacks.size(), 1u);
    EXPECT_EQ(handbacks[0].memory, pixels);
}

TEST_F(ImageTest, DestructorHandsMemoryBackWhileGettersStillAnswer) {
    QV_XIImage* image = Image(nullptr, 8, 2, 32, 0, "held");
    image->AttachBuffer(pixels, true, RecordHandback);
    // Deleting directly bypasses Release, so the destructor itself has to hand the memory back,
    // and it must do so before the name, width and row pointer are cleared.
    delete image;
    ASSERT_EQ(handbacks.size(), 1u);
    EXPECT_EQ(handbacks[0].image, image);
    EXPECT_EQ(handbacks[0].memory, pixels);
    EXPECT_EQ(handbacks[0].width, 8);
    EXPECT_EQ(handbacks[0].name, "held");
    EXPECT_EQ(handbacks[0].row0, pixels);
}

TEST_F(ImageTest, AttachingTheSameMemoryAgainHandsItBackOnceFirst) {
    QV_XIImage* image = Image(nullptr, 4, 4, 16);
    EXPECT_EQ(image->AttachBuffer(pixels, false, RecordHandback), 0);
    // An equal pointer is no shortcut: the image first hands the memory back and then takes it
    // again, so the final release produces a second record.
    EXPECT_EQ(image->AttachBuffer(pixels, false, RecordHandback), 0);
    ASSERT_EQ(handbacks.size(), 1u);
    EXPECT_EQ(handbacks[0].memory, pixels);
    EXPECT_EQ(image->GetRow(0), pixels);
    image->Release();
    EXPECT_EQ(handbacks.size(), 2u);
}

TEST_F(ImageTest, AttachHandsTheOldMemoryToTheOldCallback) {
    QV_XIImage* image = Image(nullptr, 4, 4, 16);
    image->AttachBuffer(pixels, false, RecordHandback);
    image->AttachBuffer(otherPixels, false, OtherHandback);
    ASSERT_EQ(handbacks.size(), 1u);
    EXPECT_EQ(handbacks[0].memory, pixels);
    // The name "img" proves that the callback stored with the old memory ran, although the new one
    // had already been passed in.
    EXPECT_EQ(handbacks[0].name, "img");
    image->Release();
    ASSERT_EQ(handbacks.size(), 2u);
    EXPECT_EQ(handbacks[1].memory, otherPixels);
    EXPECT_EQ(handbacks[1].name, "other");
}

TEST_F(ImageTest, AttachingNullReleasesTheMemoryAndLeavesNone) {
    QV_XIImage* image = Image(nullptr, 4, 4, 16);
    image->AttachBuffer(pixels, false, RecordHandback);
    image->AttachBuffer(nullptr, false, RecordHandback);
    EXPECT_EQ(handbacks.size(), 1u);
    EXPECT_EQ(image->GetRow(0), nullptr);
    image->Release();
    // A callback is still set, but without memory there is nothing to hand back, so the count
    // stays at 1.
    EXPECT_EQ(handbacks.size(), 1u);
}

TEST_F(ImageTest, MemoryWithoutCallbackStaysTheHosts) {
    // Freeing or handing back this stack memory would be caught by the
    // sanitizer build or by the callback log.
    QV_XIImage* created = Image(pixels, 4, 4, 16);
    QV_XIImage* attached = Image(nullptr, 4, 4, 16);
    attached->AttachBuffer(otherPixels, false, nullptr);
    created->Release();
    attached->Release();
    EXPECT_TRUE(handbacks.empty());
}

TEST_F(ImageTest, AllocateAfterAttachHandsBackAndOwnsANewBlock) {
    QV_XIImage* image = Image(nullptr, 4, 4, 16);
    image->AttachBuffer(pixels, false, RecordHandback);
    EXPECT_EQ(image->AllocateBuffer(), 0);
    ASSERT_EQ(handbacks.size(), 1u);
    EXPECT_EQ(handbacks[0].memory, pixels);
    unsigned char* block = image->GetRow(0);
    ASSERT_NE(block, nullptr);
    EXPECT_NE(block, pixels);
    // Writing all 16 * 4 bytes lets a sanitizer build catch a block that is too small.
    for (int i = 0; i < 64; ++i)
        block[i] = static_cast<unsigned char>(i);

    // The own block is freed, not handed to the callback still set.
    image->AllocateBuffer();
    image->AttachBuffer(otherPixels, false, RecordHandback);
    EXPECT_EQ(handbacks.size(), 1u);
    image->Release();
    ASSERT_EQ(handbacks.size(), 2u);
    EXPECT_EQ(handbacks[1].memory, otherPixels);
}

TEST_F(ImageTest, AllocatedBlockIsFreedOnDestructionWithoutCallback) {
    QV_XIImage* image = Image(nullptr, 4, 4, 16);
    // This sets a callback without any memory, so the block allocated next must be freed without
    // calling it.
    image->AttachBuffer(nullptr, false, RecordHandback);
    image->AllocateBuffer();
    ASSERT_NE(image->GetRow(0), nullptr);
    image->Release();
    EXPECT_TRUE(handbacks.empty());
}

TEST_F(ImageTest, AllocateWithoutRepresentableSizeFailsAndLeavesNoMemory) {
    // Each case has a negative factor or a product above INT32_MAX. Several would look acceptable
    // if the size were computed in wrapping 32-bit arithmetic: 65536 * 65536 becomes 0, -16 *
    // INT32_MAX becomes 16, and -1 * -1 is simply 1. The factors therefore need checking as well
    // as the product.
    const struct {
        int32_t rowBytes;
        int32_t height;
    } cases[] = {
        {-4, 2},  {-1, 3},        {-16, INT32_MAX}, {INT32_MIN, 2},
        {-1, -1}, {65536, 65536}, {4, -1},          {INT32_MAX, INT32_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rowBytes) + " x " +
                     std::to_string(c.height));
        handbacks.clear();
        QV_XIImage* image = Image(nullptr, 1, c.height, c.rowBytes);
        image->AttachBuffer(pixels, false, RecordHandback);
        EXPECT_EQ(image->AllocateBuffer(), 1);
        // The old memory goes back even though the allocation fails, and the later release must
        // not hand it back again.
        EXPECT_EQ(handbacks.size(), 1u);
        EXPECT_EQ(image->GetRow(0), nullptr);
        image->Release();
        EXPECT_EQ(handbacks.size(), 1u);
    }
}

TEST_F(ImageTest, AllocateOfZeroBytesAnswersZero) {
    // Each pair is row bytes, then height. Only the return value is checked, not what GetRow gives
    // for an empty block.
    for (const auto& geometry :
         {std::make_pair(0, 0), std::make_pair(16, 0), std::make_pair(0, 5)}) {
        QV_XIImage* image = Image(nullptr, 0, geometry.second, geometry.first);
        EXPECT_EQ(image->AllocateBuffer(), 0);
        image->Release();
    }
}

TEST_F(ImageTest, GetRowFormsTheOffsetInWrappingSigned32BitArithmetic) {
    // The product is reduced to a signed 32-bit value before it is added to the base address. For
    // INT32_MAX * 2 that is 4294967294 - 4294967296 = -2, and 4 * 2^29 = 2^31 turns into
    // INT32_MIN.
    const struct {
        int32_t rowBytes;
        int32_t y;
        int64_t offset;
    } cases[] = {
        {16, 0, 0},
        {16, 3, 48},
        {-16, 1, -16},
        {-16, 3, -48},
        {16, -2, -32},
        {1000, 2000000, 2000000000},
        {-1000, 2000000, -2000000000},
        {1000, 3000000, -1294967296},  // 3e9 wraps
        {INT32_MAX, 2, -2},
        {INT32_MAX, INT32_MAX, 1},
        {INT32_MIN, 1, INT32_MIN},
        {INT32_MIN, -1, INT32_MIN},
        {INT32_MIN, 2, 0},
        {-1, INT32_MIN, INT32_MIN},
        {4, 1 << 29, INT32_MIN},
        {65536, 65536, 0},
        {0, INT32_MAX, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rowBytes) + " * " + std::to_string(c.y));
        QV_XIImage* image = Image(pixels, 4, 4, c.rowBytes);
        // The address is computed on integers because most of these rows lie outside the array,
        // where pointer arithmetic is undefined. Going through the signed type keeps the sign, so
        // an offset of -16 subtracts 16.
        std::uintptr_t expected =
            reinterpret_cast<std::uintptr_t>(pixels) +
            static_cast<std::uintptr_t>(static_cast<std::intptr_t>(c.offset));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(image->GetRow(c.y)),
                  expected);
        image->Release();
    }
}

TEST_F(ImageTest, ImageWithoutMemoryAnswersNullForRowZero) {
    QV_XIImage* image = Image(nullptr, 4, 4, -16);
    EXPECT_EQ(image->GetRow(0), nullptr);
    image->Release();
}

TEST_F(ImageTest, ImagesOutliveTheDisplayObject) {
    QV_XIImage* image = Image(nullptr, 4, 4, 16, 12, "kept");
    delete display;
    // TearDown deletes this pointer again, which is harmless only when it is null.
    display = nullptr;
    EXPECT_STREQ(image->GetName(), "kept");
    image->AllocateBuffer();
    EXPECT_NE(image->GetRow(0), nullptr);
    image->Release();
}

// Runs the work on eight threads at once and waits for all of them.
void OnEightThreads(const std::function<void()>& work) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back(work);
    // Joining everything before returning lets the caller read the handbacks without a race.
    for (std::thread& thread : threads)
        thread.join();
}

// The caller must hold a reference of its own throughout; otherwise a Release in this loop could
// be the last one and the next AddRef would touch a destroyed image.
void TakeAndDropReferences(QV_XIImage* image, int pairs) {
    for (int i = 0; i < pairs; ++i) {
        image->AddRef();
        image->Release();
    }
}

TEST_F(ImageTest, ConcurrentReferencesDestroyTheImageExactlyOnce) {
    QV_XIImage* image = Image(nullptr, 4, 4, 16);
    image->AttachBuffer(pixels, false, RecordHandback);
    OnEightThreads([image] { TakeAndDropReferences(image, 20000); });
    // The creating reference is still held after 8 * 20000 pairs, so a handback here would mean
    // that an update was lost.
    EXPECT_TRUE(handbacks.empty());
    EXPECT_EQ(image->Release(), -1);
    EXPECT_EQ(handbacks.size(), 1u);
}

TEST_F(ImageTest, ConcurrentFinalReleasesDestroyTheImageExactlyOnce) {
    for (int round = 0; round < 50; ++round) {
        QV_XIImage* image = Image(nullptr, 4, 4, 16);
        image->AttachBuffer(pixels, false, RecordHandback);
        // Starts at 1 because creation already supplied the first reference; seven more make
        // eight, one for each thread.
        for (int t = 1; t < 8; ++t)
            image->AddRef();
        // Each thread drops one of the eight references at its end.
        OnEightThreads([image] {
            TakeAndDropReferences(image, 1000);
            image->Release();
        });
    }
    // One record per round is expected. The list has no lock and relies on this: only the thread
    // that drops the last reference appends to it, and the next round starts after all threads are
    // joined.
    EXPECT_EQ(handbacks.size(), 50u);
}

}  // namespace
