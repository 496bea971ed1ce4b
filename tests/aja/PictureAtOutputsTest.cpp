// Whatever connects shows the picture: on every model, in every raster, the
// frame has the mode's size and lies where the outputs take it from.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "AjaTestSupport.h"

namespace {

using ntv2sim::SimBoard;
using Connections = CNTV2SignalRouter::Connections;

struct FrameStoreOutput {
    // Counted from 0, so a model has this store only if its number of video channels is greater.
    ULWord channel;
    ULWord outputFrameRegister;
    // The RGB outputs carry four bytes per pixel and the YUV outputs two, which decides the
    // expected size of the transfer.
    ULWord pixelBytes;
};

const std::map<NTV2OutputCrosspointID, FrameStoreOutput> kFrameStoreOutputs = {
    {NTV2_XptFrameBuffer1RGB, {0, kRegCh1OutputFrame, 4}},
    {NTV2_XptFrameBuffer1YUV, {0, kRegCh1OutputFrame, 2}},
    {NTV2_XptFrameBuffer2RGB, {1, kRegCh2OutputFrame, 4}},
    {NTV2_XptFrameBuffer2YUV, {1, kRegCh2OutputFrame, 2}},
};

struct Converter {
    UWord number;
    NTV2InputCrosspointID input;
};

// Both outputs of a converter lead back to its single video input, so the format chosen at the
// output does not change where the picture comes from.
const std::map<NTV2OutputCrosspointID, Converter> kConverterOutputs = {
    {NTV2_XptCSC1VidYUV, {0, NTV2_XptCSC1VidInput}},
    {NTV2_XptCSC1VidRGB, {0, NTV2_XptCSC1VidInput}},
    {NTV2_XptCSC2VidYUV, {1, NTV2_XptCSC2VidInput}},
    {NTV2_XptCSC2VidRGB, {1, NTV2_XptCSC2VidInput}},
};

// Follows the route back from `source`; none when it ends nowhere or meets a
// part that the model does not have.
std::optional<FrameStoreOutput> FrameStoreBehind(NTV2OutputCrosspointID source,
                                                 const Connections& routing,
                                                 NTV2DeviceID model) {
    // At most one converter is followed. If another one lies behind it, the source is not found
    // among the frame stores and the route counts as broken.
    if (kConverterOutputs.count(source) != 0) {
        const Converter& converter = kConverterOutputs.at(source);
        // The routing is checked for the converter's input first, because at() throws for a
        // missing key.
        if (converter.number >= NTV2DeviceGetNumCSCs(model) ||
            routing.count(converter.input) == 0)
            return std::nullopt;
        source = routing.at(converter.input);
    }
    const auto store = kFrameStoreOutputs.find(source);
    if (store == kFrameStoreOutputs.end() ||
        store->second.channel >= NTV2DeviceGetNumVideoChannels(model))
        return std::nullopt;
    return store->second;
}

// Checks that the last transfer went to the frame each output's store is showing and has the size
// of the mode in that store's pixel format. A store with four bytes per pixel at 720 by 486 needs
// 1,399,680 bytes.
void ExpectEveryOutputShowsTheLastTransfer(const SimBoard& board,
                                           const QVsupportFormat& mode) {
    const ntv2sim::DmaTransferRecord& transfer = board.Transfers().back();
    const Connections routing = RoutingOfBoard0();
    int outputs = 0;
    for (const auto& [input, source] : routing) {
        // Converter inputs are stations on the way, not outputs; they are covered when the route
        // of an output passes through them.
        if (input == NTV2_XptCSC1VidInput || input == NTV2_XptCSC2VidInput)
            continue;
        SCOPED_TRACE(testing::Message() << "output at crosspoint " << input);
        const std::optional<FrameStoreOutput> store =
            FrameStoreBehind(source, routing, board.DeviceID());
        ASSERT_TRUE(store.has_value());
        EXPECT_EQ(transfer.frameNumber,
                  board.Register(store->outputFrameRegister));
        EXPECT_EQ(transfer.byteCount,
                  store->pixelBytes * mode.width * mode.height);
        ++outputs;
    }
    // Without this count an empty routing would pass, as the loop would check nothing. There may
    // be more routed inputs than video outputs, hence "at least".
    EXPECT_GE(outputs, NTV2DeviceGetNumVideoOutputs(board.DeviceID()));
}

// The formats' standards tell the rasters apart, and progressive ones from
// those sent in two fields.
std::map<NTV2Standard, QVsupportFormat> AModeOfEachRaster(
    QV_VideoOutput& device) {
    std::map<NTV2Standard, QVsupportFormat> modes;
    for (const QVsupportFormat& mode : device.GetFormats()) {
        const auto format =
            static_cast<NTV2VideoFormat>(*static_cast<int32_t*>(mode.handle));
        // emplace keeps the entry already present, so the first listed format of each standard
        // represents its raster and later ones are ignored.
        modes.emplace(GetNTV2StandardFromVideoFormat(format), mode);
    }
    return modes;
}

class PictureAtOutputsTest
    : public AjaTest,
      public ::testing::WithParamInterface<NTV2DeviceID> {
protected:
    void ExpectImagesReachTheOutputs(const QVsupportFormat& mode) {
        TestImage modeSized(0, mode.width, mode.height, 4 * mode.width);
        TestImage smaller(1, 8, 2, 32);
        // The three cases cover an image with the mode's own layout, one that has to be placed
        // into a larger frame, and no image at all. Each must end in the same frame on the card.
        const struct {
            const char* situation;
            QV_XIImage* image;
        } cases[] = {{"image of the mode's size", &modeSized.image},
                     {"smaller image", &smaller.image},
                     {"black frame", nullptr}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.situation);
            // Leaves each case with its own transfer only, so the count of 1 also catches a frame
            // sent twice.
            board.ClearTransfers();
            ASSERT_EQ(device->Display(c.image), 0);
            ASSERT_EQ(board.Transfers().size(), 1u);
            ExpectEveryOutputShowsTheLastTransfer(board, mode);
        }
    }

    SimBoard& board = Install(GetParam());
};

TEST_P(PictureAtOutputsTest, AModeThatConnectsIsShownOnEveryRoutedOutput) {
    // Models without the converter that their first channel needs must refuse every mode, so for
    // them the test checks only the -1.
    const bool refused = LacksTheConverterOfItsFirstChannel(GetParam());
    // Different non-zero frames for the two channels expose a transfer that uses the wrong
    // channel's register or simply frame 0.
    board.SetRegister(kRegCh1OutputFrame, 2);
    board.SetRegister(kRegCh2OutputFrame, 5);
    ASSERT_EQ(OpenDevice(), 0);
    // All modes are connected in turn on one device without a release between them, so routing
    // left over from the previous mode would show up here too. The reference is not const because
    // Connect takes a pointer to the mode.
    for (auto& [standard, mode] : AModeOfEachRaster(*device)) {
        SCOPED_TRACE(testing::Message()
                     << device->GetName() << ", " << mode.name.Text());
        ASSERT_EQ(device->Connect(&mode), refused ? -1 : 0);
        if (!refused)
            ExpectImagesReachTheOutputs(mode);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, PictureAtOutputsTest,
                         ::testing::ValuesIn(ntv2sim::ModelsWithOutputs()));

}  // namespace
