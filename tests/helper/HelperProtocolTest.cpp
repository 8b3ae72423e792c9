// The helper's commands: the request bodies byte for byte, and the stand-in server's reply bodies read
// back whole by the client's reply classes, 64-bit times kept as their low 32 bits.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Game/Helper/net/ReceiveBuyItemHireZava.h"
#include "Game/Helper/net/ReceiveGetDataZava.h"
#include "Game/Helper/net/ReceiveHireZava.h"
#include "Game/Helper/net/ReceiveRequestItemHireZava.h"
#include "Game/Helper/net/SendBuyItemHireZava.h"
#include "Game/Helper/net/SendCancelItemHireZava.h"
#include "Game/Helper/net/SendCollectItemHireZava.h"
#include "Game/Helper/net/SendGetDataZava.h"
#include "Game/Helper/net/SendHireZava.h"
#include "Game/Helper/net/SendRequestItemHireZava.h"
#include "Network/packet/CommandId.h"
#include "server/standin/HelperScenario.h"
#include "server/standin/Wire.h"
#include "support/Replies.h"

namespace {

using standin::Bytes;
using standin::WireWriter;

// Copies the bytes between getData and getData plus getSize into a vector of its own, so the
// result stays valid after the packet is gone.
template <class Packet>
Bytes bodyOf(Packet& packet) {
    return Bytes(packet.getData(), packet.getData() + packet.getSize());
}

// Wraps a body as a reply with error code 0; the reply classes below are given header and body
// together, as from the network.
std::vector<char> payload(int command, const Bytes& body) {
    return testsupport::replyPayload(command, 0, body);
}

// The expected command numbers are written out instead of taken from the cmd constants, so
// renumbering a constant fails here rather than changing both sides at once.
TEST(HelperProtocol, RequestBodies) {
    struct Case {
        const char* what;
        // Builds the packet only when the loop calls it, and returns the command id with the body
        // bytes.
        std::function<std::pair<int, Bytes>()> make;
        int command;
        Bytes body;
    };
    // The packet comes in by value, which gives bodyOf the modifiable object it needs; fill writes
    // the fields before the id and the bytes are read.
    auto build = [](auto packet, auto fill) {
        fill(packet);
        return std::make_pair(packet.getCommandId(), bodyOf(packet));
    };
    // Numbers stand high byte first, as in 0, 0, 0, 111 for 111. An empty text is still sent, as a
    // zero length of two bytes. The buy's flag takes one byte, 0 or 1.
    const Case cases[] = {
        {"data",
         [&] { return build(SendGetDataZava(), [](auto& p) { p.putData(); }); },
         11015,
         {0, 0, 0, 111}},
        {"hire", [&] { return build(SendHireZava(), [](auto& p) { p.putData(2); }); }, 11011, {2}},
        {"find", [&] { return build(SendRequestItemHireZava(), [](auto& p) { p.putData("crop_corn"); }); },
         11012, WireWriter().text("crop_corn").bytes()},
        {"find nothing",
         [&] { return build(SendRequestItemHireZava(), [](auto& p) { p.putData(""); }); },
         11012,
         {0, 0}},
        {"buy",
         [&] { return build(SendBuyItemHireZava(), [](auto& p) { p.putData(1, false); }); },
         11013,
         {1, 0}},
        {"buy after the miss-item dialog",
         [&] { return build(SendBuyItemHireZava(), [](auto& p) { p.putData(2, true); }); },
         11013,
         {2, 1}},
        {"collect",
         [&] { return build(SendCollectItemHireZava(), [](auto& p) { p.putData(); }); },
         11014,
         {0, 0, 0, 111}},
        {"decline",
         [&] { return build(SendCancelItemHireZava(), [](auto& p) { p.putData(); }); },
         11016,
         {0, 0, 0, 111}},
    };
    for (const Case& c : cases) {
        const auto [command, body] = c.make();
        EXPECT_EQ(command, c.command) << c.what;
        // The whole vector is compared, so an extra or missing byte fails as well as a wrong one;
        // the streamed label tells which case it was.
        EXPECT_EQ(body, c.body) << c.what;
    }
}

TEST(HelperProtocol, TheServersStateReadsWholeWithTimesKeptAsTheirLow32Bits) {
    standin::HelperState state;
    // One above the 32-bit range by design: 4294967301 has the low 32 bits 5, which is what
    // timeExpire must hold. The find-ready time below fits in 32 bits and has to come back
    // unchanged.
    state.hireEnd = (1LL << 32) + 5;
    state.findReadyAt = 1700000600;
    state.requested = "crop_corn";
    state.counts[0] = 1;
    state.counts[2] = 7;
    state.prices[1] = 1500;
    state.bought = "good_egg";
    // A negative count shows that the sign survives the trip.
    state.boughtCount = -2;
    state.freeHire = false;
    const auto bytes = payload(cmd::kGetDataZava, standin::HelperScenario::stateBody(state));
    ReceiveGetDataZava reply(bytes.data(), static_cast<int>(bytes.size()));
    reply.readData();
    // Together with the next check this ties both sides to one layout: a reader wanting more bytes
    // than the server wrote fails here, one wanting fewer leaves a remainder. It is an ASSERT
    // because the field checks mean nothing after a short read.
    ASSERT_FALSE(reply.readPastEnd());
    EXPECT_EQ(reply.remaining(), 0);
    EXPECT_EQ(reply.timeExpire, 5);
    EXPECT_EQ(reply.timeWaitAction, 1700000600);
    EXPECT_EQ(reply.itemRequest, "crop_corn");
    EXPECT_EQ(reply.nums[0], 1);
    EXPECT_EQ(reply.nums[2], 7);
    EXPECT_EQ(reply.prices[1], 1500);
    EXPECT_EQ(reply.itemStore, "good_egg");
    EXPECT_EQ(reply.numItemStore, -2);
    EXPECT_EQ(reply.hireFree, 0);
    EXPECT_EQ(reply.priceRuby[1], 30);
    EXPECT_EQ(reply.hours[2], 24);
    EXPECT_EQ(reply.discount[1], 20);
}

TEST(HelperProtocol, TheActionRepliesReadWholeAndAShortOneIsFlagged) {
    // Three times 2 to the 32nd plus 77: the upper half is dropped and 77 remains.
    const auto hire = payload(cmd::kHireZava, WireWriter().i64((3LL << 32) + 77).bytes());
    ReceiveHireZava hired(hire.data(), static_cast<int>(hire.size()));
    hired.readData();
    EXPECT_FALSE(hired.readPastEnd());
    EXPECT_EQ(hired.timeExpire, 77);

    const auto find =
        payload(cmd::kRequestItemHireZava,
                WireWriter().i64(9).text("fruit_apple").i16(1).i16(2).i16(3).i16(10).i16(20).i16(30).bytes());
    ReceiveRequestItemHireZava found(find.data(), static_cast<int>(find.size()));
    found.readData();
    EXPECT_FALSE(found.readPastEnd());
    EXPECT_EQ(found.itemId, "fruit_apple");
    // Three counts come before three prices, all 16-bit. The last count and the first price sit on
    // either side of that border, so a reader that mixes up the order or miscounts fails on one of
    // them.
    EXPECT_EQ(found.nums[2], 3);
    EXPECT_EQ(found.prices[0], 10);

    // 70000 does not fit in 16 bits and would come back as 4464 if the count were read that
    // narrow.
    const auto buy = payload(cmd::kBuyItemHireZava, WireWriter().text("crop_corn").i32(70000).bytes());
    ReceiveBuyItemHireZava bought(buy.data(), static_cast<int>(buy.size()));
    bought.readData();
    EXPECT_FALSE(bought.readPastEnd());
    EXPECT_EQ(bought.count, 70000);

    // A refusal has only its header: the body's readers run short.
    const auto refused = payload(cmd::kGetDataZava, {});
    ReceiveGetDataZava empty(refused.data(), static_cast<int>(refused.size()));
    empty.readData();
    // Reading a missing body does not stop readData; it only sets this flag, so a caller has to
    // check it before using the fields.
    EXPECT_TRUE(empty.readPastEnd());
}

}  // namespace
