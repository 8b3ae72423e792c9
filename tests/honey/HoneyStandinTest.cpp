// The stand-in server's honey bodies, read back by the client's reply classes.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "Game/Honey/net/ResponseDataBeehiveTree.h"
#include "Game/Honey/net/ResponseDataBushFlower.h"
#include "Network/packet/CommandId.h"
#include "server/standin/HoneyScenario.h"
#include "support/Replies.h"

namespace {

// A failed ASSERT leaves only this helper and the calling test runs on, so the callers check the
// list sizes before they index.
template <class Reply>
void readBack(Reply& reply) {
    reply.readData();
    ASSERT_FALSE(reply.readPastEnd());
}

std::vector<char> payload(int command, const standin::Bytes& body) {
    return testsupport::replyPayload(command, 0, body);
}

TEST(HoneyStandin, TheFarmDescriptionsHoneyTravelsAsTheTreeAndFlowerReplies) {
    rapidjson::Document farm;
    // The second bee is an empty object and the second beehive has no bee list, so the defaults
    // for left-out fields are tested too.
    farm.Parse(R"({"honey": {"tree": {"level": 1, "nectarTotal": 12, "x": 30, "y": 24, "autoId": 900,
                     "beehives": [{"nectar": 4, "bees": [{"working": 1, "flower": 910, "busyIn": 20}, {}]},
                                  {"nectar": 0}]},
                   "flowers": [{"autoId": 910, "nectar": 8, "x": 34, "y": 24}]}})");
    // A fixed time passed in, so the result does not depend on the clock: busyIn 20 becomes
    // 1700000020.
    const long long now = 1700000000;
    const auto tree = payload(cmd::kBeehiveTreeData, standin::honeyTreeBody(farm, now));
    ResponseDataBeehiveTree treeReply(tree.data(), static_cast<int>(tree.size()));
    readBack(treeReply);
    ASSERT_EQ(treeReply.trees.size(), 1u);
    const Beehive_Tree_Data& t = treeReply.trees[0];
    EXPECT_EQ(t.level, 1);
    EXPECT_EQ(t.nectarTotal, 12);
    EXPECT_EQ(t.autoId, 900);
    ASSERT_EQ(t.beehives.size(), 2u);
    ASSERT_EQ(t.beehives[0].bees.size(), 2u);
    EXPECT_EQ(t.beehives[0].bees[0].state, 1);
    EXPECT_EQ(t.beehives[0].bees[0].targetFlowerAutoId, 910);
    EXPECT_EQ(t.beehives[0].bees[0].busyUntil, static_cast<int>(now + 20));
    EXPECT_EQ(t.beehives[0].bees[1].state, 0);
    // A bee without busyIn gets 0, not the current time, so it does not look busy until now.
    EXPECT_EQ(t.beehives[0].bees[1].busyUntil, 0);
    EXPECT_TRUE(t.beehives[1].bees.empty());
    // Flowers carry no time, so this body is built without one.
    const auto flowers = payload(cmd::kBushFlowerData, standin::honeyFlowersBody(farm));
    ResponseDataBushFlower flowerReply(flowers.data(), static_cast<int>(flowers.size()));
    readBack(flowerReply);
    ASSERT_EQ(flowerReply.flowers.size(), 1u);
    EXPECT_EQ(flowerReply.flowers[0].autoId, 910);
    EXPECT_EQ(flowerReply.flowers[0].nectar, 8);
    EXPECT_EQ(flowerReply.flowers[0].x, 34);
}

}  // namespace
