// The fishing data reply, the dock's repair states and the one-request-at-a-time rule.
#include <gtest/gtest.h>

#include "FishingFixture.h"
#include "Utility/UserInfo.h"

namespace fishingtest {
namespace {

class FishingDockTest : public FishingTest {};

TEST_F(FishingDockTest, DataReplyBuildsTheDockBoatsAndPool) {
    const long long now = game->currentTime;
    // A long time whose upper half is set keeps its low 32 bits.
    reply(17001, data(0,
                      {{"toolfish_fishing_net", now - 10, 1},
                       {"", 0, 2},
                       {"toolfish_lobster_trap", 0x100000000LL + 5, 3}},
                      {static_cast<int>(now - 700), 0, -4}, 0, 3));
    EXPECT_EQ(fishing->getStateDockFishing(), 3);
    ASSERT_NE(fishing->getBoatFishObject(1), nullptr);
    EXPECT_EQ(fishing->getBoatFishObject(1)->getTool(), "toolfish_fishing_net");
    EXPECT_EQ(fishing->getBoatFishObject(1)->getState(), 2);
    EXPECT_EQ(fishing->getBoatFishObject(2)->getState(), 1);
    EXPECT_EQ(fishing->getTimeStartBoatFishing(3), 5);
    EXPECT_EQ(fishing->getBoatFishObject(4), nullptr);
    EXPECT_EQ(fishing->getTimeFishing(1), 1800);
    EXPECT_EQ(fishing->getRubiQuickTimeFishingBoat(1), 12);
    EXPECT_EQ(fishing->getTimeFishing(4), 0);
    LobsterPool* pool = fishing->getLobsterPool();
    EXPECT_EQ(pool->getState(), 2);
    EXPECT_EQ(pool->getLevel(), 3);
    EXPECT_EQ(pool->getSlotEmpty(), 2);
    EXPECT_EQ(pool->getPosition(), eng::Point(20, 30));
}

TEST_F(FishingDockTest, EmptyListsGiveNoBoatsAndAnEmptyQueue) {
    reply(17001, data(-1, {}, {}, -1, 1));
    EXPECT_EQ(fishing->getStateDockFishing(), 1);
    EXPECT_EQ(fishing->getBoatFishObject(1), nullptr);
    EXPECT_FALSE(fishing->getLobsterPool()->hadLobster());
}

TEST_F(FishingDockTest, ShortOrOverstatedRepliesAreDroppedWhole) {
    reply(17001, data(0, {{"toolfish_fishing_net", 5, 1}}, {1, 2}, 0, 2));
    const Bytes whole = with(header(17001), data(-1, {{"toolfish_mystery_net", 9, 2}}, {7}, -1, 1).bytes());
    for (size_t cut : {size_t(4), size_t(8), size_t(13), size_t(20), whole.size() - 1}) {
        SCOPED_TRACE(cut);
        offer(17001, Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
        // Nothing of the broken reply was applied.
        EXPECT_EQ(fishing->getStateDockFishing(), 3);
        EXPECT_NE(fishing->getBoatFishObject(1), nullptr);
        EXPECT_EQ(fishing->getBoatFishObject(2), nullptr);
    }
    // A count far beyond the bytes that follow.
    offer(17001, with(header(17001), standin::WireWriter().i64(-1).i16(30000).bytes()));
    EXPECT_EQ(fishing->getStateDockFishing(), 3);
    for (int command : {17004, 17005, 17006, 17007, 17009, 17010, 17015, 17016}) {
        SCOPED_TRACE(command);
        offer(command, header(command));
        offer(command, {});
    }
    EXPECT_EQ(fishing->getBoatFishObject(1)->getTool(), "toolfish_fishing_net");
    EXPECT_EQ(fishing->getLobsterPool()->getLevel(), 2);
}

TEST_F(FishingDockTest, RepairIsUnderWayUntilStrictlyPastItsTime) {
    const long long now = game->currentTime;
    reply(17001, data(now - 600, {}));
    EXPECT_EQ(fishing->getStateDockFishing(), 2);
    EXPECT_TRUE(fishing->isBuildingFishing());
    fishing->updateTime(0.025f);
    EXPECT_EQ(fishing->getStateDockFishing(), 2);
    tick();
    EXPECT_EQ(fishing->getStateDockFishing(), 4);
    EXPECT_EQ(fishing->getBuildSince(), now - 600);
}

TEST_F(FishingDockTest, RepairAsksForGoldAndTheServerStartsTheClock) {
    setLevel(12);
    dataMgr->getMyInfo()->setGold(6000);
    reply(17001, data(-1, {}));
    fishing->doSelectedFishingHouse(nullptr);
    // Own gold: a confirmation first.
    EXPECT_EQ(countSent(17002), 0u);
    fishing->onDoLassItemListener({});
    EXPECT_EQ(sent(17002).at(0), (Bytes{0}));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), 1000);
    EXPECT_TRUE(fishing->isRequestPending());
    fishing->doSelectedFishingHouse(nullptr);  // ignored while the repair waits
    offer(17002, header(17002));
    EXPECT_FALSE(fishing->isRequestPending());
    EXPECT_EQ(fishing->getStateDockFishing(), 2);
    EXPECT_EQ(fishing->getBuildSince(), game->currentTime);
    EXPECT_EQ(countSent(17002), 1u);
}

TEST_F(FishingDockTest, LowLevelOrShortGoldSendNothing) {
    setLevel(11);
    dataMgr->getMyInfo()->setGold(99999);
    reply(17001, data(-1, {}));
    fishing->doSelectedFishingHouse(nullptr);
    fishing->onDoLassItemListener({});  // no dialog was opened; the confirmation would pay here
    setLevel(12);
    dataMgr->getMyInfo()->setGold(10);
    offer(17002, header(17002));
    reply(17001, data(-1, {}));
    fishing->doSelectedFishingHouse(nullptr);
    EXPECT_FALSE(fishing->isRequestPending());
    // Buying the shortfall repeats the repair, which then sends with the flag set.
    dataMgr->getMyInfo()->setGold(5000);
    fishing->onDoMissItemListener({{"gold", 4990}});
    EXPECT_EQ(sent(17002, 2).at(1), (Bytes{1}));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), 0);
}

TEST_F(FishingDockTest, QuickFinishEndsTheTimeButTheFinishNeedsATap) {
    setLevel(20);
    reply(17001, data(game->currentTime, {}));
    ASSERT_TRUE(fishing->doQuickFinishDockFishing());
    EXPECT_EQ(fishing->getStateDockFishing(), 4);
    EXPECT_EQ(fishing->getBuildSince(), game->currentTime - 601);
    EXPECT_FALSE(fishing->doQuickFinishDockFishing());
    EXPECT_EQ(sent(17008).at(0), (Bytes{0, 0, 0, 111}));
    offer(17008, header(17008));
    EXPECT_EQ(fishing->getStateDockFishing(), 4);
    fishing->doSelectedFishingHouse(nullptr);
    EXPECT_EQ(sent(17003).at(0), (Bytes{0, 0, 0, 111}));
    offer(17003, header(17003));
    EXPECT_EQ(fishing->getStateDockFishing(), 3);
    EXPECT_EQ(fishing->getBuildSince(), 0);
    // The finish gives the bonus and the first boat, idle.
    EXPECT_EQ(stock("toolfish_fishing_net"), 3);
    ASSERT_NE(fishing->getBoatFishObject(1), nullptr);
    EXPECT_EQ(fishing->getBoatFishObject(1)->getState(), 1);
}

TEST_F(FishingDockTest, EveryHandledReplyClearsThePendingRequest) {
    reply(17001, data(0, {{"", 0, 1}}));
    for (int command : {17002, 17003, 17008, 17011, 17012, 17013}) {
        SCOPED_TRACE(command);
        fishing->sendQuickBuiltDockFishing();
        ASSERT_TRUE(fishing->isRequestPending());
        offer(command, header(command));
        EXPECT_FALSE(fishing->isRequestPending());
    }
    fishing->sendQuickBuiltDockFishing();
    offer(17014, header(17014));
    offer(17999, header(17999));
    EXPECT_TRUE(fishing->isRequestPending());
}

}  // namespace
}  // namespace fishingtest
