/*
 * Checks signal routing: connecting crosspoints, reading the routing back, clearing it and writing
 * it again. A route passes from Connect into the board's registers, from there through GetRouting
 * into a router object, and through GetRegisterWrites and WriteRegisters back to the board. The
 * writes expected from a clear are derived from the register list of the routing class, cut to
 * what the model has. Tests call OpenBoard before they use the card, which is closed until then.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CNTV2RegisterExpert.h"
#include "NTV2SimFixture.h"
#include "NTV2SimWrites.h"
#include "ntv2card.h"
#include "ntv2devicefeatures.h"
#include "ntv2devicescanner.h"
#include "ntv2signalrouter.h"

namespace {

using ntv2sim::AcceptedWrites;
using ntv2sim::kFullMask;
using ntv2sim::SimBoard;
using ntv2sim::Write;

struct Connection {
    NTV2InputCrosspointID input;
    NTV2OutputCrosspointID output;
};

// Inputs in both register blocks, two of them sharing a register.
const Connection kRouting[] = {
    {NTV2_XptCSC1VidInput, NTV2_XptFrameBuffer1RGB},
    {NTV2_XptCSC2VidInput, NTV2_XptFrameBuffer2YUV},
    {NTV2_XptSDIOut1Input, NTV2_XptCSC1VidYUV},
    {NTV2_XptSDIOut8Input, NTV2_XptCSC1VidYUV},
    {NTV2_XptHDMIOutInput, NTV2_XptCSC1VidRGB},
    {NTV2_XptAnalogOutInput, NTV2_XptFrameBuffer1YUV},
};

class RoutingTest : public ntv2sim::SimBoardTest {
protected:
    // Installs the model and opens the card at index 0, so the board has to be the first one that
    // the test installs.
    SimBoard& OpenBoard(NTV2DeviceID id) {
        SimBoard& board = Install(id);
        EXPECT_TRUE(CNTV2DeviceScanner::GetDeviceAtIndex(0, card));
        return board;
    }

    // The zero writes that clearing the routing makes on a model.
    static std::vector<Write> ClearWrites(NTV2DeviceID id) {
        // The writes keep the order of the register list, and the tests compare whole vectors, so
        // the order of clearing counts as well as its content.
        std::vector<Write> writes;
        for (ULWord number :
             CNTV2RegisterExpert::GetRegistersForClass(kRegClass_Routing)) {
            if (number <= NTV2DeviceGetMaxRegisterNumber(id))
                writes.push_back({number, 0, kFullMask, 0});
        }
        return writes;
    }

    CNTV2Card card;
};

TEST_F(RoutingTest, RoutingSurvivesSaveClearAndRewrite) {
    SimBoard& board = OpenBoard(DEVICE_ID_KONA4);
    for (const Connection& connection : kRouting)
        EXPECT_TRUE(card.Connect(connection.input, connection.output, false));

    CNTV2SignalRouter saved;
    // This connection is not in kRouting. The size check below, which expects 6, shows that
    // GetRouting replaces what the router held instead of adding to it.
    saved.AddConnection(NTV2_XptSDIOut2Input, NTV2_XptCSC2VidRGB);
    ASSERT_TRUE(card.GetRouting(saved));
    ASSERT_EQ(saved.GetConnections().size(),
              sizeof kRouting / sizeof *kRouting);
    for (const Connection& connection : kRouting)
        EXPECT_TRUE(saved.HasConnection(connection.input, connection.output));

    // Drops the writes made by Connect, so that the comparison sees just those of the clear.
    board.ClearWrites();
    EXPECT_TRUE(card.ClearRouting());
    EXPECT_EQ(AcceptedWrites(board), ClearWrites(DEVICE_ID_KONA4));
    CNTV2SignalRouter cleared;
    EXPECT_TRUE(card.GetRouting(cleared));
    EXPECT_TRUE(cleared.IsEmpty());

    NTV2RegisterWrites writes;
    ASSERT_TRUE(saved.GetRegisterWrites(writes));
    // There is one write per connection, even where two inputs share a register. Each write must
    // therefore leave the other input's bits alone, or the restored routing would lack a route.
    EXPECT_EQ(writes.size(), saved.GetConnections().size());
    EXPECT_TRUE(card.WriteRegisters(writes));
    CNTV2SignalRouter restored;
    EXPECT_TRUE(card.GetRouting(restored));
    EXPECT_EQ(restored.GetConnections(), saved.GetConnections());
}

TEST_F(RoutingTest, ClearingSkipsRegistersAboveTheModelsHighest) {
    SimBoard& board = OpenBoard(DEVICE_ID_CORVID22);
    const std::vector<Write> expected = ClearWrites(DEVICE_ID_CORVID22);
    ASSERT_FALSE(expected.empty());
    // Guards the point of the test: unless this model has fewer routing registers than the KONA4,
    // nothing would be skipped.
    ASSERT_LT(expected.size(), ClearWrites(DEVICE_ID_KONA4).size());
    EXPECT_TRUE(card.ClearRouting());
    EXPECT_EQ(AcceptedWrites(board), expected);
    // Writes() holds refused writes too, so equal sizes show that no register above the highest
    // was even tried.
    EXPECT_EQ(board.Writes().size(), expected.size());

    // The refused route leaves nothing behind; the routing read back below holds just the SDI
    // connection.
    EXPECT_FALSE(card.Connect(NTV2_XptHDMIOutInput, NTV2_XptCSC1VidYUV));
    EXPECT_TRUE(card.Connect(NTV2_XptSDIOut1Input, NTV2_XptFrameBuffer1YUV));
    CNTV2SignalRouter routing;
    EXPECT_TRUE(card.GetRouting(routing));
    EXPECT_EQ(routing.GetConnections().size(), 1u);
}

TEST_F(RoutingTest, ClearingFailsWhenARoutingRegisterCannotBeWritten) {
    SimBoard& board = OpenBoard(DEVICE_ID_KONA4);
    board.FailClearRouting();
    // The route has to exist before the clear, or the empty routing at the end would prove
    // nothing.
    EXPECT_TRUE(card.Connect(NTV2_XptSDIOut1Input, NTV2_XptCSC1VidYUV));
    EXPECT_FALSE(card.ClearRouting());
    // Every other routing register is cleared all the same.
    CNTV2SignalRouter routing;
    EXPECT_TRUE(card.GetRouting(routing));
    EXPECT_TRUE(routing.IsEmpty());
}

TEST_F(RoutingTest, ConnectRefusesCrosspointsOutsideTheMatrix) {
    SimBoard& board = OpenBoard(DEVICE_ID_KONA4);
    // 77 fits in eight bits but names no output, unlike 256 below, which is one more than eight
    // bits can hold.
    const NTV2OutputCrosspointID unnamed =
        static_cast<NTV2OutputCrosspointID>(77);
    for (ULWord input : {0u, 128u, 0xFFFFFFFFu})
        EXPECT_FALSE(card.Connect(static_cast<NTV2InputCrosspointID>(input),
                                  NTV2_XptCSC1VidYUV));
    EXPECT_FALSE(card.Connect(NTV2_XptSDIOut1Input,
                              static_cast<NTV2OutputCrosspointID>(256)));
    EXPECT_FALSE(card.Connect(NTV2_XptSDIOut1Input, unnamed, true));
    // Even a refused write would be logged, so an empty log means that the card turned these calls
    // down by itself.
    EXPECT_TRUE(board.Writes().empty());
    // The same route passes when the third argument is false, so that argument decides whether an
    // output without a name is refused.
    EXPECT_TRUE(card.Connect(NTV2_XptSDIOut1Input, unnamed, false));

    CNTV2SignalRouter router;
    EXPECT_FALSE(router.AddConnection(static_cast<NTV2InputCrosspointID>(0),
                                      NTV2_XptCSC1VidYUV));
    EXPECT_FALSE(router.AddConnection(NTV2_XptSDIOut1Input,
                                      NTV2_OUTPUT_CROSSPOINT_INVALID));
    EXPECT_TRUE(router.IsEmpty());
}

}  // namespace
