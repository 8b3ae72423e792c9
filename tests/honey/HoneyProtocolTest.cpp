// The honey requests' bytes and the replies read from whole, empty and cut-off bodies.
#include <gtest/gtest.h>

#include <vector>

#include "Game/Honey/net/ResponseCollectHoney.h"
#include "Game/Honey/net/ResponseDataBeehiveTree.h"
#include "Game/Honey/net/ResponseDataBushFlower.h"
#include "Game/Honey/net/ResponsePlaceBee.h"
#include "Game/Honey/net/SendCollectHoney.h"
#include "Game/Honey/net/SendCutBushFlower.h"
#include "Game/Honey/net/SendGetGeneralData.h"
#include "Game/Honey/net/SendPutBee.h"
#include "Game/Honey/net/SendQuickFullNectar.h"
#include "Game/Honey/net/SendUpgradeBeehiveTree.h"
#include "Network/packet/CommandId.h"

namespace {

using Bytes = std::vector<char>;

// Builds a body field by field. Each call appends and returns the same object, so the order of the
// chained calls is the order of the bytes. Numbers go out high byte first: i32(901), which is
// 0x385, appends 00 00 03 85.
struct Body {
    Bytes bytes;
    // The cast keeps the low 8 bits, so the wider writers can pass a shifted value without masking
    // it; i16(-2) becomes ff fe.
    Body& i8(int v) {
        bytes.push_back(static_cast<char>(v));
        return *this;
    }
    Body& i16(int v) { return i8(v >> 8).i8(v); }
    Body& i32(int v) { return i16(v >> 16).i16(v); }
    // Split into two 32-bit halves, upper half first: 0x1'0000'0010 is written as 00 00 00 01 00
    // 00 00 10.
    Body& i64(long long v) { return i32(static_cast<int>(v >> 32)).i32(static_cast<int>(v)); }
};

// A reply payload: controller 1, the command, error 0, then the body.
Bytes payload(int command, const Bytes& body) {
    // The command takes two bytes, high byte first: 20003 is 0x4e23, so 4e and then 23.
    Bytes out = {1, static_cast<char>(command >> 8), static_cast<char>(command & 0xff), 0};
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Copies what the request holds after putData(). The command and the controller are not among
// these bytes, which is why they are checked through their getters.
Bytes written(const CPacket& request) {
    return Bytes(request.getData(), request.getData() + request.getSize());
}

// 64 bytes in all: 22 up to the beehive count, 8 for each beehive and 13 for each bee. Two tests
// share it, so a changed value here has to be changed in the tree reply's expectations too.
Body treeBody() {
    Body b;
    b.i16(-2).i32(35).i32(12).i32(14).i32(901);  // level, nectar total, x, y, auto id
    b.i32(2);                                    // two beehives
    b.i32(7).i32(2);                             // beehive 0: nectar 7, two bees
    b.i8(1).i32(55).i64(0x1'0000'0010LL);        // working, flower 55, time above 2^32
    b.i8(0).i32(-1).i64(1700000000LL);
    b.i32(0).i32(0);  // beehive 1: no nectar, no bee
    return b;
}

TEST(HoneyProtocol, RequestsCarryTheirCommandAndBody) {
    struct Case {
        const char* what;
        int command;
        Bytes body;
        Bytes expected;
    };
    SendPutBee put;
    put.putData(901, 2, 1);
    SendCollectHoney collect;
    collect.putData(3);
    SendUpgradeBeehiveTree upgrade;
    upgrade.putData(0);
    SendCutBushFlower cut;
    // Four different bytes, so a swapped byte order would show in the comparison.
    cut.putData(0x01020304, 1);
    SendQuickFullNectar quick;
    quick.putData(901, 1);
    SendGetGeneralData data;
    // This request is told its command by the caller; the other requests here report theirs
    // without being given one.
    data.setCommandId(cmd::kGetHoneyData);
    data.putData();
    const Case cases[] = {
        {"put bee (no tree id)", put.getCommandId(), written(put), {0, 0, 0, 2, 1}},
        {"collect", collect.getCommandId(), written(collect), {0, 0, 0, 3}},
        {"upgrade", upgrade.getCommandId(), written(upgrade), {0}},
        {"cut", cut.getCommandId(), written(cut), {1, 2, 3, 4, 1}},
        {"quick full (no tree id)", quick.getCommandId(), written(quick), {0, 0, 0, 1}},
        {"data", data.getCommandId(), written(data), {}},
    };
    // Matched to the cases by index, so both lists must keep the same order and length. The ids
    // are plain numbers, so a changed command constant fails here instead of changing both sides.
    const int commands[] = {20004, 20005, 20006, 20007, 20012, 20003};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(cases[i].command, commands[i]);
        EXPECT_EQ(cases[i].body, cases[i].expected);
    }
    EXPECT_EQ(put.getControllerId(), 1);
}

TEST(HoneyProtocol, TreeReplyKeepsEveryBeeAndTheLowBitsOfItsTime) {
    const Bytes p = payload(cmd::kBeehiveTreeData, treeBody().bytes);
    ResponseDataBeehiveTree reply(p.data(), static_cast<int>(p.size()));
    reply.readData();
    // Stops the test before it indexes lists that a short read may have left empty.
    ASSERT_FALSE(reply.readPastEnd());
    ASSERT_EQ(reply.trees.size(), 1u);
    const Beehive_Tree_Data& tree = reply.trees[0];
    // The level is read as a signed 16-bit value; unsigned, ff fe would come out as 65534.
    EXPECT_EQ(tree.level, -2);
    EXPECT_EQ(tree.nectarTotal, 35);
    EXPECT_EQ(tree.x, 12);
    EXPECT_EQ(tree.y, 14);
    EXPECT_EQ(tree.autoId, 901);
    ASSERT_EQ(tree.beehives.size(), 2u);
    EXPECT_EQ(tree.beehives[0].nectar, 7);
    ASSERT_EQ(tree.beehives[0].bees.size(), 2u);
    const Bee_Data& first = tree.beehives[0].bees[0];
    EXPECT_EQ(first.state, 1);
    EXPECT_EQ(first.targetFlowerAutoId, 55);
    // The body holds 0x1'0000'0010 in 64 bits and busyUntil keeps the low 32, so the upper 1 is
    // dropped. The second bee's 1700000000 fits and comes through unchanged.
    EXPECT_EQ(first.busyUntil, 0x10);
    // The index is not in the body; it follows from the bee's place in its beehive, as a beehive's
    // index does from its place in the tree.
    EXPECT_EQ(first.index, 0);
    EXPECT_EQ(tree.beehives[0].bees[1].busyUntil, 1700000000);
    EXPECT_EQ(tree.beehives[0].bees[1].index, 1);
    EXPECT_EQ(tree.beehives[1].index, 1);
    EXPECT_TRUE(tree.beehives[1].bees.empty());
}

TEST(HoneyProtocol, TreeWithoutBeehivesIsOneEmptyTree) {
    Body b;
    // A beehive count of zero ends the body, and that is a whole reply, not a short one. There is
    // no count of trees in front, unlike the flower body, which starts with one.
    b.i16(0).i32(0).i32(1).i32(2).i32(3).i32(0);
    const Bytes p = payload(cmd::kBeehiveTreeData, b.bytes);
    ResponseDataBeehiveTree reply(p.data(), static_cast<int>(p.size()));
    reply.readData();
    EXPECT_FALSE(reply.readPastEnd());
    ASSERT_EQ(reply.trees.size(), 1u);
    EXPECT_TRUE(reply.trees[0].beehives.empty());
}

// Every cut of a whole body is read without reading past it and is flagged as short.
TEST(HoneyProtocol, CutOffBodiesAreFlaggedShort) {
    const Bytes tree = treeBody().bytes;
    // n stops one short of the full size, because the whole body must not be flagged. At n = 22
    // the cut falls right after the beehive count, which still promises two beehives.
    for (size_t n = 0; n < tree.size(); ++n) {
        SCOPED_TRACE(n);
        const Bytes p = payload(cmd::kBeehiveTreeData, Bytes(tree.begin(), tree.begin() + n));
        ResponseDataBeehiveTree reply(p.data(), static_cast<int>(p.size()));
        reply.readData();
        EXPECT_TRUE(reply.readPastEnd());
    }
    Body flower;
    flower.i32(1).i16(-3).i32(99).i32(4).i32(5).i32(77);
    for (size_t n = 0; n < flower.bytes.size(); ++n) {
        SCOPED_TRACE(n);
        const Bytes p = payload(cmd::kBushFlowerData, Bytes(flower.bytes.begin(), flower.bytes.begin() + n));
        ResponseDataBushFlower reply(p.data(), static_cast<int>(p.size()));
        reply.readData();
        EXPECT_TRUE(reply.readPastEnd());
    }
    // The counterpart to the loops: the uncut body must not raise the flag, so a reply that
    // flagged everything would fail here.
    const Bytes whole = payload(cmd::kBushFlowerData, flower.bytes);
    ResponseDataBushFlower reply(whole.data(), static_cast<int>(whole.size()));
    reply.readData();
    ASSERT_FALSE(reply.readPastEnd());
    ASSERT_EQ(reply.flowers.size(), 1u);
    EXPECT_EQ(reply.flowers[0].nectar, -3);
    EXPECT_EQ(reply.flowers[0].x, 4);
    EXPECT_EQ(reply.flowers[0].y, 5);
    EXPECT_EQ(reply.flowers[0].autoId, 77);
}

TEST(HoneyProtocol, CountsBeyondTheBodyAreBoundedAndFlagged) {
    Body huge;
    // Both the beehive count and the bee count of the first beehive are 0x7fffffff, and the body
    // ends right after the second. readData() has to stop at the end of the bytes, not run through
    // the promised counts.
    huge.i16(0).i32(0).i32(0).i32(0).i32(1).i32(0x7fffffff).i32(1).i32(0x7fffffff);
    const Bytes p = payload(cmd::kBeehiveTreeData, huge.bytes);
    ResponseDataBeehiveTree reply(p.data(), static_cast<int>(p.size()));
    reply.readData();
    EXPECT_TRUE(reply.readPastEnd());
    Body flowers;
    // A million flowers are promised and no byte follows, so the list must stay empty, without
    // even a blank flower in it.
    flowers.i32(1000000);
    const Bytes q = payload(cmd::kBushFlowerData, flowers.bytes);
    ResponseDataBushFlower many(q.data(), static_cast<int>(q.size()));
    many.readData();
    EXPECT_TRUE(many.readPastEnd());
    EXPECT_TRUE(many.flowers.empty());
}

TEST(HoneyProtocol, ActionRepliesReadTheirFields) {
    Body b;
    b.i32(4).i32(1).i32(901);
    const Bytes p = payload(cmd::kPutBee, b.bytes);
    ResponsePlaceBee placed(p.data(), static_cast<int>(p.size()));
    placed.readData();
    EXPECT_FALSE(placed.readPastEnd());
    EXPECT_EQ(placed.beeIndex, 4);
    EXPECT_EQ(placed.beehiveIndex, 1);
    EXPECT_EQ(placed.treeAutoId, 901);
    // A collect body with one number where the reply reads more, so the flag must be raised for
    // action replies as well.
    const Bytes shortBody = payload(cmd::kCollectHoney, Body().i32(2).bytes);
    ResponseCollectHoney collected(shortBody.data(), static_cast<int>(shortBody.size()));
    collected.readData();
    EXPECT_TRUE(collected.readPastEnd());
}

}  // namespace
