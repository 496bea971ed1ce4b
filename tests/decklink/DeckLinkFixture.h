#ifndef QV_TESTS_DECKLINK_FIXTURE_H
#define QV_TESTS_DECKLINK_FIXTURE_H

#include <gmock/gmock.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "FakeDeckLinkDevices.h"
#include "FakeDeckLinkModes.h"
#include "FakeDeckLinkOutput.h"
#include "QV_Display_Internal.h"
#include "QV_VideoOutput.h"
#include "QV_XIImage_Internal.h"
#include "TestComRuntime.h"

// Installed DeckLink software with one device and its output. Whatever the
// test made of it is destroyed at the end, and then every reference the
// fakes handed out and every string must have come back.
class DeckLinkFixture : public ::testing::Test {
protected:
    DeckLinkFixture() { software.iterator.devices.push_back(&device); }

    void TearDown() override {
        video.reset();
        display.reset();
        ExpectEverythingGivenBack();
    }

    static void ExpectEverythingGivenBack() {
        EXPECT_THAT(FakeReferenceCount::Outstanding(), ::testing::IsEmpty());
        EXPECT_EQ(TestComRuntime::LiveStrings(), 0);
    }

    FakeDisplayMode& AddMode(std::u16string name, int32_t width, int32_t height,
                             BMDTimeValue frameDuration = 1000,
                             BMDTimeScale timeScale = 25000) {
        modes.emplace_back(std::move(name), width, height, frameDuration,
                           timeScale, nextDisplayMode++);
        output.modeIterator.modes.push_back(&modes.back());
        return modes.back();
    }

    // A 1920-wide mode listed first and the narrower PAL.
    void AddUsualModes() {
        fullHd = &AddMode(u"1080p25", 1920, 1080);
        pal = &AddMode(u"PAL", 720, 576);
    }

    static std::string EnableCall(const FakeDisplayMode& mode) {
        return "EnableVideoOutput " + std::to_string(mode.displayMode) + " 0";
    }

    int32_t OpenDevice() {
        video.reset(Blackmagic_Video_Output_Create());
        return video->Open();
    }

    FakeDeckLinkSoftware software;
    FakeDeckLinkOutput output;
    FakeDeckLink device{u"DeckLink Mini Monitor 4K", &output};
    std::deque<FakeDisplayMode> modes;
    std::unique_ptr<QV_VideoOutput> video;
    std::unique_ptr<QV_Display_Internal> display;
    FakeDisplayMode* fullHd = nullptr;
    FakeDisplayMode* pal = nullptr;

private:
    BMDDisplayMode nextDisplayMode = 0x100;
};

// An image over memory of its own whose bytes differ from their neighbours
// and from kUnwrittenFrameByte; a negative row length stores the rows
// bottom-up.
class TestImage {
public:
    TestImage(int32_t pixelCode, int32_t width, int32_t height,
              int32_t rowBytes)
        : rowLength(
              static_cast<std::size_t>(rowBytes < 0 ? -rowBytes : rowBytes)),
          memory(Pattern(rowLength * static_cast<std::size_t>(height))),
          image(FirstRow(rowBytes, height), width, height, rowBytes, "test",
                true, pixelCode, 1.0, 1.0, false, false) {}

    // Byte x of row y as the image presents its rows.
    unsigned char RowByte(int32_t y, std::size_t x) {
        return image.GetRow(y)[x];
    }

    const std::size_t rowLength;
    std::vector<unsigned char> memory;
    QV_XIImage_Internal image;

private:
    static std::vector<unsigned char> Pattern(std::size_t size) {
        std::vector<unsigned char> bytes(size);
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<unsigned char>(i % 160 + 1);
        return bytes;
    }

    unsigned char* FirstRow(int32_t rowBytes, int32_t height) {
        if (memory.empty())
            return nullptr;
        if (rowBytes >= 0)
            return memory.data();
        return memory.data() + rowLength * static_cast<std::size_t>(height - 1);
    }
};

#endif
