// The lobster pool: its building states, level upgrades, cooking queue and harvest.
#include <gtest/gtest.h>

#include "FishingFixture.h"

namespace fishingtest {
namespace {

// The shipped product table cooks a lobster in 600 s and pays 5 experience for it.
constexpr long long kCook = 600;

// Each test starts from a load reply, then drives the pool through three inputs: calls a player
// would cause, hand-made replies and a game clock moved by hand. Requests only go out; the state,
// level or slot changes when the matching reply is delivered, so the tests check both sides of
// that step.
class LobsterPoolTest : public FishingTest {
  protected:
    LobsterPool* pool() { return fishing->getLobsterPool(); }
    // The old pool is cleaned first so nothing of an earlier load survives. A built value of -1
    // means no machine, 0 a finished one, and another value the time its construction began. Each
    // entry in slots is the time that slot's lobster started cooking, with 0 for an empty slot.
    void load(long long built, const std::vector<int>& slots, int level) {
        fishing->clean();
        reply(17001, data(0, {}, slots, built, level));
    }
};

// The states run 1 (no machine), 3 (under construction), 4 (finished, waiting for a tap) and 2 (in
// use). The clock alone moves 3 to 4; the other steps need a reply.
TEST_F(LobsterPoolTest, BuildingMovesThroughItsStatesOnTheClockAndTheReplies) {
    load(-1, {}, 1);
    EXPECT_EQ(pool()->getState(), 1);
    fishing->doPlaceLobsterMachine(4, 9, 1);
    // Both coordinates travel as four bytes, high byte first, followed by one byte for the flip.
    EXPECT_EQ(sent(17011).at(0), (Bytes{0, 0, 0, 4, 0, 0, 0, 9, 1}));
    offer(17011, header(17011));
    EXPECT_EQ(pool()->getState(), 3);
    game->currentTime += 600;  // build time + T = now: still building
    EXPECT_EQ(pool()->getState(), 3);
    // Building ends one second past its time, at 601 s, while a lobster is ready at exactly 600 s.
    game->currentTime += 1;
    EXPECT_EQ(pool()->getState(), 4);
    fishing->doSelectedLobsterMachine(nullptr);
    EXPECT_EQ(sent(17013).at(0), (Bytes{0, 0, 0, 111}));
    offer(17013, header(17013));
    EXPECT_EQ(pool()->getState(), 2);
    fishing->doMoveLobsterMachine(5, 6, 0);
    EXPECT_EQ(sent(17014).at(0), (Bytes{0, 0, 0, 5, 0, 0, 0, 6, 0}));
}

TEST_F(LobsterPoolTest, ARefusedBuildGivesThePriceBackAndTakesTheMachineOffTheMap) {
    load(-1, {}, 1);
    // As the shop places a bought machine: on the map, paid, and the build sent.
    Model* machine = world->createModel(ModelKind::LobsterMachine, "lobster_machine");
    ASSERT_NE(machine, nullptr);
    machine->setPosLogic(eng::Point(4, 9));
    machine->setPostionFromLogicPos(eng::Point(4, 9));
    ASSERT_TRUE(world->addModel(machine));
    // With no gold of its own, the player can reach 8000 only through the held refund, which is
    // filed under the number of the refused request.
    dataMgr->getMyInfo()->setGold(0);
    fishing->doPlaceLobsterMachine(4, 9, 0);
    fishing->getRefunds().hold(17011, "gold", 8000);
    offer(17011, with(farmtest::ReplyBuilder(17011, 5).bytes(), {}));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), 8000);
    EXPECT_EQ(world->getModelByType(ModelKind::LobsterMachine, "lobster_machine"), nullptr);
    EXPECT_EQ(pool()->getState(), 1);
}

TEST_F(LobsterPoolTest, QuickBuildNeedsRubyAndLeavesTheFinishTap) {
    load(game->currentTime - 5, {}, 1);
    dataMgr->getMyInfo()->setXu(14);
    EXPECT_FALSE(pool()->doQuickBuild(15));
    dataMgr->getMyInfo()->setXu(15);
    EXPECT_TRUE(pool()->doQuickBuild(15));
    EXPECT_EQ(sent(17012).at(0), (Bytes{0, 0, 0, 111}));
    // Paying does not finish the site: it stays in 3 until the reply, then goes to 4 rather than
    // 2, so the finish tap is still required.
    EXPECT_EQ(pool()->getState(), 3);
    offer(17012, header(17012));
    EXPECT_EQ(pool()->getState(), 4);
    EXPECT_FALSE(pool()->doQuickBuild(15));
}

TEST_F(LobsterPoolTest, LoadFillsListedSlotsAndShowsFinishedLobstersAtOnce) {
    const int now = static_cast<int>(game->currentTime);
    // Slot 0 started 601 s ago and is ready, 0 and -3 both count as empty, and slot 3 has just
    // begun. The level gives the number of slots, so 5 less the two taken leaves 3 empty.
    load(0, {now - static_cast<int>(kCook) - 1, 0, -3, now}, 5);
    EXPECT_EQ(pool()->getSlotEmpty(), 3);
    EXPECT_TRUE(pool()->canHarvest(0));
    EXPECT_FALSE(pool()->canHarvest(3));
    EXPECT_EQ(pool()->getIndexCooking(), 3);
    EXPECT_EQ(pool()->getTimeStartCooking(), now);
    fishing->clean();
    EXPECT_FALSE(pool()->hadLobster());
    EXPECT_EQ(pool()->getState(), 1);
    EXPECT_EQ(pool()->getLevel(), 0);
}

TEST_F(LobsterPoolTest, LobstersCookTogetherAndAreReadyAtTheirTime) {
    const int earlier = static_cast<int>(game->currentTime) - 10;
    load(0, {earlier, 0, earlier}, 4);
    // Slots 0 and 2 are taken: three lobsters fill slots 1 and 3, the third is dropped.
    pool()->doProduce(3);
    EXPECT_EQ(pool()->getSlotEmpty(), 0);
    // Slots 0 and 2 have now cooked for 609 s and are ready; slots 1 and 3 are at 599 s, so slot 1
    // is the lowest still cooking.
    game->currentTime += kCook - 1;
    fishing->updateTime(0.025f);
    EXPECT_EQ(pool()->getNumCanHarvest(), 2);
    EXPECT_EQ(pool()->getIndexCooking(), 1);
    game->currentTime += 1;  // start + C = now: ready, both in the same update
    fishing->updateTime(0.025f);
    EXPECT_EQ(pool()->getNumCanHarvest(), 4);
    EXPECT_FALSE(pool()->isCooking());
}

TEST_F(LobsterPoolTest, QuickProduceSpeedsUpTheLowestCookingSlot) {
    const int now = static_cast<int>(game->currentTime);
    load(0, {0, now - 5, now - 500}, 3);
    dataMgr->getMyInfo()->setXu(10);
    EXPECT_TRUE(pool()->doQuickProduce(2, 10));
    // The lowest slot number decides, not the time left: slot 1 needs another 595 s and slot 2
    // only 100 s, yet slot 1 is sent.
    EXPECT_EQ(sent(17015).at(0), (Bytes{1}));
    reply(17015, standin::WireWriter().u8(1));
    EXPECT_TRUE(pool()->canHarvest(1));
    EXPECT_FALSE(pool()->canHarvest(2));
    reply(17015, standin::WireWriter().u8(0));  // an empty slot changes nothing
    EXPECT_EQ(pool()->getSlotEmpty(), 1);
}

TEST_F(LobsterPoolTest, HarvestSendsTheSlotAndTheReplyPaysTheProduct) {
    // The start lies exactly 600 s back, the earliest moment a harvest is allowed. Slot 1 is
    // empty, so harvesting it is refused.
    load(0, {static_cast<int>(game->currentTime - kCook)}, 2);
    EXPECT_FALSE(pool()->doHarvest(1));
    ASSERT_TRUE(pool()->doHarvest(0));
    EXPECT_EQ(sent(17016).at(0), (Bytes{0}));
    // Experience is read after the request, so the 5 points can only come from the reply.
    const int exp = dataMgr->getMyInfo()->getExp();
    reply(17016, standin::WireWriter().u8(0));
    EXPECT_EQ(stock("product_lobster"), 1);
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp + 5);
    EXPECT_EQ(pool()->getSlotEmpty(), 2);
    EXPECT_FALSE(pool()->canHarvest());
}

TEST_F(LobsterPoolTest, UpgradeAsksForGoldAndStopsAtTheTopLevel) {
    load(0, {}, 1);
    dataMgr->getMyInfo()->setGold(2999);
    fishing->doUpgradeLobsterPool();
    EXPECT_FALSE(fishing->isRequestPending());
    dataMgr->getMyInfo()->setGold(3000);
    // This is the path for a player who was short of gold: the request carries 1, while an upgrade
    // from own gold carries 0. The full price of 3000 is taken in both request and purse at once,
    // before the reply raises the level.
    pool()->onDoMissItemListener({{"gold", 1}});
    EXPECT_EQ(sent(17007).at(0), (Bytes{1}));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), 0);
    reply(17007, standin::WireWriter().u8(2));
    EXPECT_EQ(pool()->getLevel(), 2);
    // Own gold: a confirmation, whose OK pays and sends.
    dataMgr->getMyInfo()->setGold(7000);
    fishing->doUpgradeLobsterPool();
    EXPECT_EQ(countSent(17007), 1u);
    pool()->onDoLassItemListener({});
    EXPECT_EQ(sent(17007, 2).at(1), (Bytes{0}));
    // The step to level 3 costs 6000, so 1000 of the 7000 is left.
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), 1000);
    reply(17007, standin::WireWriter().u8(3));
    EXPECT_TRUE(pool()->isMaxLevel());
    EXPECT_FALSE(pool()->doUpgrade(true));
    EXPECT_EQ(countSent(17007), 2u);
}

}  // namespace
}  // namespace fishingtest
