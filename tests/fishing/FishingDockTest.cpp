// The fishing data reply, the dock's repair states and the one-request-at-a-time rule.
#include <gtest/gtest.h>

#include "FishingFixture.h"
#include "Network/packet/CommandId.h"
#include "Utility/UserInfo.h"

namespace fishingtest {
namespace {

// Drives the fishing controller by handing it reply bytes directly, then checks its state and the
// requests that reached the frame server. The dock's state follows from one build time: -1 gives 1
// (not repaired), a running repair gives 2, an elapsed one 4, and 0 gives 3 (finished). A repair
// moves through tap, confirmation, request and reply, and a request in flight blocks further taps
// until a handled reply clears it. Most cases therefore begin with a data reply that puts the dock
// into a known state.
class FishingDockTest : public FishingTest {};

TEST_F(FishingDockTest, DataReplyBuildsTheDockBoatsAndPool) {
    const long long now = game->currentTime;
    // A long time whose upper half is set keeps its low 32 bits.
    reply(cmd::kGetFishingData, data(0,
                                     {{"toolfish_fishing_net", now - 10, 1},
                                      {"", 0, 2},
                                      {"toolfish_lobster_trap", 0x100000000LL + 5, 3}},
                                     {static_cast<int>(now - 700), 0, -4}, 0, 3));
    EXPECT_EQ(fishing->getStateDockFishing(), 3);
    ASSERT_NE(fishing->getBoatFishObject(1), nullptr);
    EXPECT_EQ(fishing->getBoatFishObject(1)->getTool(), "toolfish_fishing_net");
    // Ten seconds into a trip of 1800 the boat is still out, which is state 2. The boat at berth 2
    // carries no tool and is idle, state 1.
    EXPECT_EQ(fishing->getBoatFishObject(1)->getState(), 2);
    EXPECT_EQ(fishing->getBoatFishObject(2)->getState(), 1);
    EXPECT_EQ(fishing->getTimeStartBoatFishing(3), 5);
    EXPECT_EQ(fishing->getBoatFishObject(4), nullptr);
    EXPECT_EQ(fishing->getTimeFishing(1), 1800);
    EXPECT_EQ(fishing->getRubiQuickTimeFishingBoat(1), 12);
    // Berth 4 has no boat record, so the time lookup has to cope with a null boat and answers 0.
    EXPECT_EQ(fishing->getTimeFishing(4), 0);
    LobsterPool* pool = fishing->getLobsterPool();
    EXPECT_EQ(pool->getState(), 2);
    EXPECT_EQ(pool->getLevel(), 3);
    // Three slot values arrived, now - 700, 0 and -4, and two of them count as empty.
    EXPECT_EQ(pool->getSlotEmpty(), 2);
    EXPECT_EQ(pool->getPosition(), eng::Point(20, 30));
}

TEST_F(FishingDockTest, EmptyListsGiveNoBoatsAndAnEmptyQueue) {
    reply(cmd::kGetFishingData, data(-1, {}, {}, -1, 1));
    EXPECT_EQ(fishing->getStateDockFishing(), 1);
    EXPECT_EQ(fishing->getBoatFishObject(1), nullptr);
    EXPECT_FALSE(fishing->getLobsterPool()->hadLobster());
}

TEST_F(FishingDockTest, ShortOrOverstatedRepliesAreDroppedWhole) {
    // A valid baseline that differs from the broken reply in dock state, boats and pool level, so
    // a partly applied reply would show up in the checks below.
    reply(cmd::kGetFishingData, data(0, {{"toolfish_fishing_net", 5, 1}}, {1, 2}, 0, 2));
    const Bytes whole =
        with(header(cmd::kGetFishingData), data(-1, {{"toolfish_mystery_net", 9, 2}}, {7}, -1, 1).bytes());
    // The last cut drops a single byte, the closing one that data() writes. Parsing must therefore
    // reach the end of the reply before anything is stored.
    for (size_t cut : {size_t(4), size_t(8), size_t(13), size_t(20), whole.size() - 1}) {
        SCOPED_TRACE(cut);
        offer(cmd::kGetFishingData, Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
        // Nothing of the broken reply was applied.
        EXPECT_EQ(fishing->getStateDockFishing(), 3);
        EXPECT_NE(fishing->getBoatFishObject(1), nullptr);
        EXPECT_EQ(fishing->getBoatFishObject(2), nullptr);
    }
    // A count far beyond the bytes that follow.
    offer(cmd::kGetFishingData,
          with(header(cmd::kGetFishingData), standin::WireWriter().i64(-1).i16(30000).bytes()));
    EXPECT_EQ(fishing->getStateDockFishing(), 3);
    for (int command :
         {cmd::kBuildBoatFishing, cmd::kSailOutFishing, cmd::kSailInFishing, cmd::kUpgradeLobsterPool,
          cmd::kQuickSailIn, cmd::kGetBoatOutputData, cmd::kQuickProduceLobster, cmd::kHarvestLobster}) {
        SCOPED_TRACE(command);
        // First a header with no body, then no bytes at all: neither may change the boat or the
        // pool checked after the loop.
        offer(command, header(command));
        offer(command, {});
    }
    EXPECT_EQ(fishing->getBoatFishObject(1)->getTool(), "toolfish_fishing_net");
    EXPECT_EQ(fishing->getLobsterPool()->getLevel(), 2);
}

TEST_F(FishingDockTest, RepairIsUnderWayUntilStrictlyPastItsTime) {
    const long long now = game->currentTime;
    // Exactly 600 of 600 seconds have passed, and that still counts as repairing. The plain
    // updateTime leaves the game clock alone, while tick() adds the second that makes it 601 and
    // turns the state to 4.
    reply(cmd::kGetFishingData, data(now - 600, {}));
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
    reply(cmd::kGetFishingData, data(-1, {}));
    fishing->doSelectedFishingHouse(nullptr);
    // Own gold: a confirmation first.
    EXPECT_EQ(countSent(cmd::kUnlockFishTent), 0u);
    // Stands in for the player accepting the confirmation. Gold is taken when the request goes
    // out, 6000 - 5000 = 1000, before the server has answered.
    fishing->onDoLassItemListener({});
    EXPECT_EQ(sent(cmd::kUnlockFishTent).at(0), (Bytes{0}));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), 1000);
    EXPECT_TRUE(fishing->isRequestPending());
    fishing->doSelectedFishingHouse(nullptr);  // ignored while the repair waits
    offer(cmd::kUnlockFishTent, header(cmd::kUnlockFishTent));
    EXPECT_FALSE(fishing->isRequestPending());
    EXPECT_EQ(fishing->getStateDockFishing(), 2);
    // The repair is timed from the moment the reply arrives, not from the tap.
    EXPECT_EQ(fishing->getBuildSince(), game->currentTime);
    // countSent() lets the client flush before counting, so a request from the second tap could
    // not slip in late unnoticed.
    EXPECT_EQ(countSent(cmd::kUnlockFishTent), 1u);
}

TEST_F(FishingDockTest, LowLevelOrShortGoldSendNothing) {
    setLevel(11);
    dataMgr->getMyInfo()->setGold(99999);
    reply(cmd::kGetFishingData, data(-1, {}));
    fishing->doSelectedFishingHouse(nullptr);
    fishing->onDoLassItemListener({});  // no dialog was opened; the confirmation would pay here
    setLevel(12);
    dataMgr->getMyInfo()->setGold(10);
    // An unlock reply starts the repair, so the data reply after it is needed to put the dock back
    // to unrepaired for the short-gold half.
    offer(cmd::kUnlockFishTent, header(cmd::kUnlockFishTent));
    reply(cmd::kGetFishingData, data(-1, {}));
    fishing->doSelectedFishingHouse(nullptr);
    EXPECT_FALSE(fishing->isRequestPending());
    // Buying the shortfall repeats the repair, which then sends with the flag set.
    dataMgr->getMyInfo()->setGold(5000);
    fishing->onDoMissItemListener({{"gold", 4990}});
    EXPECT_EQ(sent(cmd::kUnlockFishTent, 2).at(1), (Bytes{1}));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), 0);
}

TEST_F(FishingDockTest, QuickFinishEndsTheTimeButTheFinishNeedsATap) {
    setLevel(20);
    reply(cmd::kGetFishingData, data(game->currentTime, {}));
    ASSERT_TRUE(fishing->doQuickFinishDockFishing());
    EXPECT_EQ(fishing->getStateDockFishing(), 4);
    // The start is moved back to 601 seconds ago, one more than the repair takes, because the
    // check is strict and 600 would still read as repairing.
    EXPECT_EQ(fishing->getBuildSince(), game->currentTime - 601);
    // With the dock in state 4 and a request unanswered, a second call returns false.
    EXPECT_FALSE(fishing->doQuickFinishDockFishing());
    EXPECT_EQ(sent(cmd::kQuickBuildFishTent).at(0), (Bytes{0, 0, 0, 111}));
    offer(cmd::kQuickBuildFishTent, header(cmd::kQuickBuildFishTent));
    // The reply to the quick finish does not complete the dock. That takes a tap, which sends the
    // separate finish request, and its reply moves the state to 3 and resets the build time to 0.
    EXPECT_EQ(fishing->getStateDockFishing(), 4);
    fishing->doSelectedFishingHouse(nullptr);
    EXPECT_EQ(sent(cmd::kFinishFishTent).at(0), (Bytes{0, 0, 0, 111}));
    offer(cmd::kFinishFishTent, header(cmd::kFinishFishTent));
    EXPECT_EQ(fishing->getStateDockFishing(), 3);
    EXPECT_EQ(fishing->getBuildSince(), 0);
    // The finish gives the bonus and the first boat, idle.
    EXPECT_EQ(stock("toolfish_fishing_net"), 3);
    ASSERT_NE(fishing->getBoatFishObject(1), nullptr);
    EXPECT_EQ(fishing->getBoatFishObject(1)->getState(), 1);
}

TEST_F(FishingDockTest, ARefusedFinishGivesNothingAndTheDockWaitsForAnotherTap) {
    setLevel(20);
    reply(cmd::kGetFishingData, data(game->currentTime - 601, {}));
    ASSERT_EQ(fishing->getStateDockFishing(), 4);
    // Stock is measured before the refusal, so the closing nets + 3 proves that the two finish
    // requests together paid one bonus.
    const int nets = stock("toolfish_fishing_net");
    fishing->doSelectedFishingHouse(nullptr);
    ASSERT_TRUE(fishing->isRequestPending());
    // header() builds its replies with 0 where this one has 9, which makes it a refusal. It still
    // has to clear the pending flag, or the next tap would be ignored.
    offer(cmd::kFinishFishTent, farmtest::ReplyBuilder(cmd::kFinishFishTent, 9).bytes());
    EXPECT_FALSE(fishing->isRequestPending());
    EXPECT_EQ(fishing->getStateDockFishing(), 4);
    EXPECT_EQ(stock("toolfish_fishing_net"), nets);
    EXPECT_EQ(fishing->getBoatFishObject(1), nullptr);
    // The next tap asks again, and the finish the server takes gives the bonus once.
    fishing->doSelectedFishingHouse(nullptr);
    EXPECT_EQ(sent(cmd::kFinishFishTent, 2).size(), 2u);
    offer(cmd::kFinishFishTent, header(cmd::kFinishFishTent));
    EXPECT_EQ(fishing->getStateDockFishing(), 3);
    EXPECT_EQ(stock("toolfish_fishing_net"), nets + 3);
}

TEST_F(FishingDockTest, EveryHandledReplyClearsThePendingRequest) {
    reply(cmd::kGetFishingData, data(0, {{"", 0, 1}}));
    // The pending flag is not tied to a command: a quick-build request is sent each time, yet any
    // of these six replies clears it.
    for (int command : {cmd::kUnlockFishTent, cmd::kFinishFishTent, cmd::kQuickBuildFishTent,
                        cmd::kBuildLobster, cmd::kQuickBuildLobster, cmd::kFinishBuildLobster}) {
        SCOPED_TRACE(command);
        fishing->sendQuickBuiltDockFishing();
        ASSERT_TRUE(fishing->isRequestPending());
        offer(command, header(command));
        EXPECT_FALSE(fishing->isRequestPending());
    }
    fishing->sendQuickBuiltDockFishing();
    // Neither a lobster move reply nor the number 17999 clears the flag, so the request from the
    // line above stays pending.
    offer(cmd::kMoveLobster, header(cmd::kMoveLobster));
    offer(17999, header(17999));
    EXPECT_TRUE(fishing->isRequestPending());
}

}  // namespace
}  // namespace fishingtest
