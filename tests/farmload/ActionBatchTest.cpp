// The batched drag actions, the level-up listeners and the server's item drops, checked at the stand-in
// server.
#include <gtest/gtest.h>

#include <vector>

#include "Game/Achievement/AchivementMgr.h"
#include "Game/Production/net/SendFeedAnimal.h"
#include "Game/Production/net/SendHarvestAnimal.h"
#include "Game/Production/net/SendSeedingOnField.h"
#include "Game/net/NotifyItemDrop.h"
#include "ListenerEventUpLevel.h"
#include "Network/packet/CommandId.h"
#include "farmload/FarmBytes.h"
#include "support/AchievementSeed.h"
#include "support/ServerRequests.h"
#include "support/SessionFixture.h"

namespace {

using standin::WireWriter;

class ActionBatch : public nettest::SessionTest {
  protected:
    // The achievement manager is a singleton, so it is destroyed before the login and again in
    // TearDown() to keep progress from passing between tests. The requests are cleared only once
    // the farm load's own have arrived; otherwise they would mix with the batch, which is checked
    // by position.
    void SetUp() override {
        SessionTest::SetUp();
        AchivementMgr::destroyInstance();
        ASSERT_TRUE(logIn());
        // The farm load's first requests follow the device report; the batch is checked after them.
        ASSERT_TRUE(
            nettest::stepUntil([&] { return !server.requestsFor(cmd::kGetAchievementData).empty(); }));
        testsupport::clearRequests(server);
        testsupport::seedAchievements();
    }
    void TearDown() override {
        // Actions still waiting are dropped before the session is taken down, so a test may end
        // with a batch unsent.
        game->discardPendingActions();
        AchivementMgr::destroyInstance();
        SessionTest::TearDown();
    }
};

// The drag: two chickens and a cow harvested, a field sown, an animal fed, in that order of actions.
TEST_F(ActionBatch, DragSendsFeedThenHarvestThenSowingWithItsAchievements) {
    game->currentTime = 1700000000LL;
    ActionBatches& batches = game->actionBatches;
    batches.addHarvestAnimal(301, "chicken");
    batches.addHarvestAnimal(302, "chicken");
    batches.addHarvestAnimal(304, "cow");
    batches.addSeeding("crop_wheat", 104, false);
    batches.addFeedAnimal(303, false);

    game->doSendMsgAction();
    ASSERT_TRUE(nettest::stepUntil([&] { return server.requests().size() >= 3; }));
    // The order of sending is fixed by kind and not by the order of adding: the feed was added
    // last and goes out first.
    EXPECT_EQ(commands(), (std::vector<int>{cmd::kFeedAnimal, cmd::kHarvestAnimal, cmd::kSeedingOnField}));
    const auto sent = server.requests();
    // The ids and the flags are separate lists, each with its own 16-bit count: one id, 303, then
    // one flag, 0 for the false passed above.
    EXPECT_EQ(sent[0].body, WireWriter().i16(1).i32(303).i16(1).u8(0).bytes());
    EXPECT_EQ(sent[1].body, WireWriter().i16(3).i32(301).i32(302).i32(304).bytes());
    // Three lists in parallel, each behind its own count: the crop name, the field id and the
    // flag. Entry n of one belongs to entry n of the others.
    EXPECT_EQ(sent[2].body, WireWriter().i16(1).text("crop_wheat").i16(1).i32(104).i16(1).u8(0).bytes());

    AchivementMgr* a = AchivementMgr::getInstance();
    EXPECT_EQ(a->getProgress(4), 2);
    EXPECT_EQ(a->getProgress(5), 1);
    EXPECT_EQ(a->getProgress(11), 3);
    EXPECT_EQ(a->getProgress(9), 0);
    // Sending empties the batches, and an empty batch reads as null. This is what lets the second
    // doSendMsgAction() below find nothing to do.
    EXPECT_EQ(game->actionBatches.harvestAnimal(), nullptr);
    EXPECT_EQ(game->actionBatches.seeding(), nullptr);
    EXPECT_EQ(game->actionBatches.feedAnimal(), nullptr);

    // Nothing pending: nothing is sent and nothing counted.
    testsupport::clearRequests(server);
    game->doSendMsgAction();
    // 20 steps of 0.025 make half a second of game time, so that a stray request could reach the
    // server before the check.
    for (int i = 0; i < 20; ++i) nettest::director()->step(0.025f);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(a->getProgress(11), 3);
}

struct CountingListener : ListenerEventUpLevel {
    void onListenerUpLevel(int from, int to) override { calls.push_back({from, to}); }
    std::vector<std::pair<int, int>> calls;
};

TEST_F(ActionBatch, ListenerRegisteredTwiceHearsEveryLevelUpTwice) {
    CountingListener listener;
    // The game may hold listeners of its own, so the count is taken first and the list is cut back
    // to it afterwards. The listener lives on this test's stack; left registered, its pointer
    // would dangle.
    const size_t before = game->upLevelListeners.size();
    game->addEventListenerUpLevel(&listener);
    game->addEventListenerUpLevel(&listener);
    game->doUplevel(2, 5);
    game->upLevelListeners.resize(before);
    // A jump from 2 to 5 is told as one call with both ends, not level by level, so two
    // registrations give two equal pairs.
    EXPECT_EQ(listener.calls, (std::vector<std::pair<int, int>>{{2, 5}, {2, 5}}));
}

TEST_F(ActionBatch, ItemDropNamedNullAddsNothing) {
    // Both ids stand for "no item". The drop is read and processed as usual, and the stock under
    // that id must stay 0.
    for (const char* id : {"null", ""}) {
        farmtest::ReplyBuilder b(cmd::kNotifyItemDrop, 0);
        b.putString(id);
        b.putInt(3);
        b.putInt(30);
        b.putInt(30);
        const auto bytes = b.bytes();
        NotifyItemDrop push(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
        push.readData();
        game->processDropItem(&push);
        EXPECT_EQ(dataMgr->getNumItemInventory(id), 0) << id;
    }
}

}  // namespace
