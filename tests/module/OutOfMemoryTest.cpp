// What the host is left with when memory runs out.
#include <gmock/gmock.h>

#include <memory>
#include <new>

#include "FakeDeckLinkDevices.h"
#include "ListedDevices.h"
#include "MemoryLimit.h"
#include "NTV2SimFixture.h"
#include "QV_Display.h"
#include "TestComRuntime.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class OutOfMemory : public ntv2sim::SimBoardTest {
protected:
    OutOfMemory() {
        // The fakes are wired together here because the body runs only after all the members
        // exist.
        software.iterator.devices = {&device};
        output.modeIterator.modes = {&fullHd, &pal};
        output.recordsCalls = false;
    }

    // False when the allocation failure reached the caller.
    static bool EnumerateWithin(QV_Display& display, int allocations) {
        // A bad_alloc destroys `limit` before the handler runs, so the limit has ended on both
        // ways out. Other exceptions pass through to the test.
        try {
            const MemoryLimit limit(allocations);
            display.ListDevices(nullptr);
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }

    FakeDeckLinkSoftware software;
    FakeDeckLinkOutput output;
    FakeDeckLink device{u"DeckLink Mini Monitor 4K", &output};
    FakeDisplayMode fullHd{u"1080p25", 1920, 1080, 1000, 25000, 1};
    FakeDisplayMode pal{u"PAL", 720, 576, 1000, 25000, 2};
    ntv2sim::SimBoard& board = Install(DEVICE_ID_TTAP);
};

TEST_F(OutOfMemory, AtAnyPointOfEnumerationLeaksNothingAndListsNothingTwice) {
    int allocations = 0;
    // Each round takes a fresh display and raises the limit by one, so the point of failure moves
    // through ListDevices. The first enumeration that completes ends the loop.
    for (;; ++allocations) {
        SCOPED_TRACE(allocations);
        std::unique_ptr<QV_Display> display(QV_DisplayInit());
        if (EnumerateWithin(*display, allocations))
            break;
        ASSERT_THAT(ListedDevices(*display),
                    ElementsAre("DeckLink Mini Monitor 4K", "TTap"));
        // The display must go before the counts are taken, as references it still holds would show
        // up as leaks.
        display.reset();
        ASSERT_THAT(FakeReferenceCount::Outstanding(), IsEmpty());
        ASSERT_EQ(TestComRuntime::LiveStrings(), 0);
        ASSERT_EQ(board.CardsOpen(), 0);
    }
    // A limit without effect would end the loop in round 0 with nothing checked.
    EXPECT_GT(allocations, 0);
}

TEST_F(OutOfMemory, AllocateBufferReportsTheBlockItDidNotGet) {
    const std::unique_ptr<QV_Display> display(QV_DisplayInit());
    const std::unique_ptr<QV_XIImage> image(display->CreateImage(
        nullptr, 4, 4, 16, "image", false, 0, 1.0, 1.0, false, false));
    int32_t status = 0;
    {
        // The limit covers the one call only: the image is made before it, and the checks follow
        // after its block has ended.
        const MemoryLimit limit(0);
        status = image->AllocateBuffer();
    }
    EXPECT_EQ(status, QV_STATUS_BAD_ARGUMENT);
    EXPECT_EQ(image->GetRow(0), nullptr);
}

}  // namespace
