// Boats sent out, their trips ending on the game clock, their catch collected, and new boats bought.
#include <gtest/gtest.h>

#include "FishingFixture.h"
#include "Game/Fishing/FishBoatObject.h"
#include "Network/packet/CommandId.h"
#include "Utility/Inventory.h"
#include "Utility/Utility.h"

namespace fishingtest {
namespace {

// The tests play the server by hand: a call sends a request, and the matching reply() or refusal
// is fed in when the test wants it, so the state in between can be checked. A boat goes from state
// 1 (idle) to 2 (at sea) with the sail-out reply, has its catch requested once the game clock
// passes the trip time, and returns to 1 with the sail-in reply. A quick sail-in leads to state 3
// with the catch already there. Costs are taken when the player acts, so refusals have to give
// them back.
class FishingBoatTest : public FishingTest {
  protected:
    // A built dock with an idle boat 1 and a built pool of `level` slots.
    void dockWithBoat(int level = 2) { reply(cmd::kGetFishingData, data(0, {{"", 0, 1}}, {}, 0, level)); }
    // Feeds in the reply alone, without doFishing, so no request is sent and no tool has to be in
    // stock. It works on boat 1, which must exist.
    void sailOut(const std::string& tool) {
        reply(cmd::kSailOutFishing, standin::WireWriter().u8(1).text(tool));
        ASSERT_EQ(fishing->getBoatFishObject(1)->getState(), 2);
    }
    BoatFishing* boats() { return fishing->getBoatFishing(); }
};

TEST_F(FishingBoatTest, SailingOutSendsTheToolAndTheReplyStartsTheTrip) {
    dockWithBoat();
    give("toolfish_fishing_net", 1);
    EXPECT_TRUE(boats()->doFishing(1, "toolfish_fishing_net", false));
    const Bytes tool = {'t', 'o', 'o', 'l', 'f', 'i', 's', 'h', '_', 'f',
                        'i', 's', 'h', 'i', 'n', 'g', '_', 'n', 'e', 't'};
    // The body is the boat id, a two-byte length with the high byte first (0, 20), the 20 letters
    // of the tool and a closing flag. The flag is 0 for a tool from stock and 1 for one just
    // bought, as the next test expects.
    Bytes expected = {1, 0, static_cast<uint8_t>(tool.size())};
    expected.insert(expected.end(), tool.begin(), tool.end());
    expected.push_back(0);
    EXPECT_EQ(sent(cmd::kSailOutFishing).at(0), expected);
    // The tool leaves the stock with the tap, before any reply.
    EXPECT_EQ(stock("toolfish_fishing_net"), 0);
    // The record changes only with the reply.
    EXPECT_EQ(fishing->getBoatFishObject(1)->getState(), 1);
    sailOut("toolfish_fishing_net");
    EXPECT_EQ(fishing->getTimeStartBoatFishing(1), game->currentTime);
}

TEST_F(FishingBoatTest, WithoutTheToolTheDialogOffersItAndTheRepeatSendsBought) {
    dockWithBoat();
    EXPECT_FALSE(boats()->doFishing(1, "toolfish_mystery_net", false));
    EXPECT_EQ(countSent(cmd::kSailOutFishing), 0u);
    give("toolfish_mystery_net", 1);
    // The listener is given only the items, so the boat and tool of the refused call must have
    // been remembered for the repeat.
    boats()->onDoMissItemListener({{"toolfish_mystery_net", 1}});
    EXPECT_EQ(sent(cmd::kSailOutFishing).at(0).back(), 1);
}

TEST_F(FishingBoatTest, TripEndsStrictlyAfterItsTimeAndAsksForTheCatchOnce) {
    dockWithBoat();
    sailOut("toolfish_fishing_net");
    tick(1800);  // start + trip time = now: still fishing
    EXPECT_EQ(fishing->getBoatFishObject(1)->getState(), 2);
    EXPECT_FALSE(fishing->getBoatFishObject(1)->isDone());
    // The comparison is strict: at exactly start + 1800 the boat is still out, and this next tick
    // ends the trip.
    tick();
    EXPECT_TRUE(fishing->getBoatFishObject(1)->isDone());
    // The request has not been answered yet; later ticks must still not send it again.
    tick();
    tick(100);
    EXPECT_EQ(sent(cmd::kGetBoatOutputData).at(0), (Bytes{1}));
    EXPECT_EQ(countSent(cmd::kGetBoatOutputData), 1u);
}

TEST_F(FishingBoatTest, ATripOverAtLoadIsFoundByTheFirstFrame) {
    // The start lies 3601 s back, so the trip is over before the reply is read. The reply itself
    // asks for nothing; the first updateTime does, and a frame of 0.025 s is enough because the
    // game clock decides, not the sum of frames.
    reply(cmd::kGetFishingData, data(0, {{"toolfish_lobster_trap", game->currentTime - 3601, 2}}));
    EXPECT_EQ(countSent(cmd::kGetBoatOutputData), 0u);
    fishing->updateTime(0.025f);
    EXPECT_EQ(sent(cmd::kGetBoatOutputData).at(0), (Bytes{2}));
}

TEST_F(FishingBoatTest, CollectingPutsTheCatchInStorageAndPaysTheExperience) {
    dockWithBoat();
    sailOut("toolfish_fishing_net");
    tick(1801);
    reply(cmd::kGetBoatOutputData, catchOf({{"seafood_fish_fillet", 3}, {"good_shell", 1}}, 1));
    // The catch holds four pieces, but the shell is left out of this count.
    EXPECT_EQ(boats()->getNumFishProductHarvest(1), 3);
    const int exp = dataMgr->getMyInfo()->getExp();
    EXPECT_TRUE(fishing->doSailIn(1));
    EXPECT_EQ(sent(cmd::kSailInFishing).at(0), (Bytes{1}));
    // The start time is cleared as soon as the request goes out, before the server has agreed; a
    // refusal therefore has to restore it.
    EXPECT_EQ(fishing->getTimeStartBoatFishing(1), 0);
    EXPECT_FALSE(fishing->doSailIn(1));  // one request at a time
    reply(cmd::kSailInFishing, standin::WireWriter().u8(1));
    EXPECT_EQ(stock("seafood_fish_fillet"), 3);
    EXPECT_EQ(stock("good_shell"), 1);
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp + 10);
    // The catch is forgotten once it is stored, which is why a repeated reply cannot pay it out
    // twice.
    EXPECT_EQ(boats()->getOutputObjectFishing(1), nullptr);
    EXPECT_EQ(fishing->getBoatFishObject(1)->getState(), 1);
    EXPECT_EQ(fishing->getBoatFishObject(1)->getTool(), "");
    // A second sail-in reply without a catch changes nothing.
    reply(cmd::kSailInFishing, standin::WireWriter().u8(1));
    EXPECT_EQ(stock("seafood_fish_fillet"), 3);
}

TEST_F(FishingBoatTest, LobsterCatchNeedsABuiltPoolWithRoom) {
    // poolBuilt is the time the pool's building began: -1 stands for no pool, a recent time for
    // one still being built, 0 for a finished one. level is the number of slots in the pool.
    struct Case {
        const char* name;
        long long poolBuilt;
        int level;
        std::vector<std::pair<std::string, int>> items;
        bool collects;
    };
    const long long now = 100000;
    // Lobsters are added up over all entries and must fit together: 2 + 1 fill a pool of 3, while
    // 3 do not fit into 2 and nothing is collected in part. Fish need no pool, so a catch of fish
    // alone is collected without one.
    const Case cases[] = {
        {"no pool", -1, 1, {{"seafood_lobster", 1}}, false},
        {"pool building", now - 10, 2, {{"seafood_lobster", 1}}, false},
        {"pool full", 0, 2, {{"seafood_lobster", 3}}, false},
        {"room for all", 0, 3, {{"seafood_lobster", 2}, {"seafood_lobster", 1}}, true},
        // Lobsters behind fish need the pool as much as lobsters in front.
        {"fish first, no pool", -1, 1, {{"seafood_fish_fillet", 1}, {"seafood_lobster", 1}}, false},
        {"fish first, pool full", 0, 2, {{"seafood_fish_fillet", 1}, {"seafood_lobster", 3}}, false},
        {"fish first, room", 0, 3, {{"seafood_fish_fillet", 1}, {"seafood_lobster", 3}}, true},
        {"fish only", -1, 1, {{"seafood_fish_fillet", 2}}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Clears the boat, catch and pending request of the previous case, so that each row starts
        // from its own load reply.
        fishing->clean();
        game->currentTime = now;
        reply(cmd::kGetFishingData,
              data(0, {{"toolfish_lobster_trap", now - 4000, 1}}, {}, k.poolBuilt, k.level));
        fishing->updateTime(0.025f);
        reply(cmd::kGetBoatOutputData, catchOf(k.items, 1));
        EXPECT_EQ(boats()->checkHarvestItem(1), k.collects);
    }
}

TEST_F(FishingBoatTest, LobstersGoIntoThePoolAndATapOnALobsterBoatCollects) {
    reply(cmd::kGetFishingData, data(0, {{"toolfish_lobster_trap", game->currentTime - 4000, 1}}, {}, 0, 3));
    fishing->updateTime(0.025f);
    reply(cmd::kGetBoatOutputData, catchOf({{"seafood_lobster", 2}}, 1));
    FishingModel* model =
        dynamic_cast<FishingModel*>(world->createModel(ModelKind::FishingBoat, "fishing_dock_boat"));
    ASSERT_NE(model, nullptr);
    fishing->doTochFishingModel(model);
    EXPECT_TRUE(fishing->isRequestPending());
    EXPECT_EQ(sent(cmd::kSailInFishing).at(0), (Bytes{1}));
    reply(cmd::kSailInFishing, standin::WireWriter().u8(1));
    // Two lobsters in a pool of three slots leave one free; they go to the pool instead of the
    // storage, whose stock stays 0.
    EXPECT_EQ(fishing->getLobsterPool()->getSlotEmpty(), 1);
    EXPECT_TRUE(fishing->getLobsterPool()->isCooking());
    EXPECT_EQ(stock("seafood_lobster"), 0);
}

TEST_F(FishingBoatTest, QuickSailInNeedsTheRubyOfTheTimeLeftAndARefusalGivesItBack) {
    dockWithBoat();
    sailOut("toolfish_mystery_net");
    const int full = FishingConfig::share()->getRubiQuickSailIn("toolfish_mystery_net");
    const long total = fishing->getTimeFishing(1);
    // Three quarters of the trip are over: the price the progress window shows and takes.
    tick(total * 3 / 4);
    // Uses the same whole-number expression as the tick above, so both round alike: a trip of 1001
    // s would give 750 in each. The check that follows makes sure the price really dropped,
    // otherwise the test could not tell it from the full one.
    const int price = Utility::getRubiWithTime(full, total, total * 3 / 4);
    ASSERT_LT(price, full);
    EXPECT_EQ(boats()->getRubiQuickSailIn(1), price);
    dataMgr->getMyInfo()->setXu(price - 1);
    EXPECT_FALSE(fishing->doQuickSailIn(1));
    EXPECT_FALSE(fishing->isRequestPending());
    dataMgr->getMyInfo()->setXu(price);
    // doQuickSailIn checks that the ruby is there but does not take it. The test takes it
    // afterwards, as the progress window would, and the refusal returns exactly that price.
    EXPECT_TRUE(fishing->doQuickSailIn(1));
    EXPECT_EQ(sent(cmd::kQuickSailIn).at(0), (Bytes{1}));
    dataMgr->addXu(-price);  // what the progress window takes
    // Refused: the ruby comes back and the boat fishes on.
    offer(cmd::kQuickSailIn, with(farmtest::ReplyBuilder(cmd::kQuickSailIn, 2).bytes(), {}));
    EXPECT_FALSE(fishing->isRequestPending());
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), price);
    EXPECT_EQ(fishing->getBoatFishObject(1)->getState(), 2);
    EXPECT_TRUE(fishing->doQuickSailIn(1));
    dataMgr->addXu(-price);
    // This reply brings the catch with it, so the boat is done at once and the next tick has no
    // reason to ask for the output.
    reply(cmd::kQuickSailIn, catchOf({{"seafood_fish_fillet", 2}}, 1));
    EXPECT_FALSE(fishing->isRequestPending());
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 0);
    EXPECT_TRUE(fishing->getBoatFishObject(1)->isDone());
    EXPECT_EQ(fishing->getBoatFishObject(1)->getState(), 3);
    tick();
    EXPECT_EQ(countSent(cmd::kGetBoatOutputData), 0u);
}

TEST_F(FishingBoatTest, RefusedSailOutsAndSailInsUndoWhatTheTapDid) {
    dockWithBoat();
    give("toolfish_fishing_net", 1);
    ASSERT_TRUE(boats()->doFishing(1, "toolfish_fishing_net", false));
    EXPECT_EQ(stock("toolfish_fishing_net"), 0);
    offer(cmd::kSailOutFishing, with(farmtest::ReplyBuilder(cmd::kSailOutFishing, 1).bytes(), {}));
    EXPECT_EQ(stock("toolfish_fishing_net"), 1) << "the tool comes back";
    EXPECT_EQ(fishing->getBoatFishObject(1)->getState(), 1);

    dataMgr->getInventory()->setLevelWare(1);
    sailOut("toolfish_fishing_net");
    tick(4000);
    reply(cmd::kGetBoatOutputData, catchOf({{"seafood_fish_fillet", 2}}, 1));
    // Remembered because doSailIn clears the start time; the refusal must put back this very
    // value.
    const long start = fishing->getTimeStartBoatFishing(1);
    ASSERT_TRUE(fishing->doSailIn(1));
    offer(cmd::kSailInFishing, with(farmtest::ReplyBuilder(cmd::kSailInFishing, 1).bytes(), {}));
    EXPECT_EQ(fishing->getTimeStartBoatFishing(1), start) << "back at sea with its catch";
    EXPECT_EQ(stock("seafood_fish_fillet"), 0);
    // Succeeds only if the refusal has also ended the pending request and left the catch on the
    // boat.
    EXPECT_TRUE(fishing->doSailIn(1));
}

TEST_F(FishingBoatTest, ASailInReplyWithoutACatchFreesTheBoat) {
    dockWithBoat();
    sailOut("toolfish_fishing_net");
    tick(4000);
    // The output request is never answered here, so the boat has no catch when the sail-in reply
    // arrives. The reply must still reset state, tool and the done mark, or the boat could not be
    // sent out again.
    reply(cmd::kSailInFishing, standin::WireWriter().u8(1));
    FishBoatObject* boat = fishing->getBoatFishObject(1);
    EXPECT_EQ(boat->getState(), 1);
    EXPECT_TRUE(boat->getTool().empty());
    EXPECT_FALSE(boat->isDone());
}

TEST_F(FishingBoatTest, CatchEntriesTheStorageCannotTakeAreSkipped) {
    dockWithBoat();
    sailOut("toolfish_fishing_net");
    tick(4000);
    // Three of the five entries are dropped: the negative count, the count one above the limit and
    // the id that is no item name. The other two are kept in their order, wheat included, so a
    // catch is not limited to seafood.
    reply(cmd::kGetBoatOutputData, catchOf({{"seafood_fish_fillet", -3},
                                            {"crop_wheat", 2},
                                            {"seafood_fish_fillet", BoatFishing::kMaxCatchCount + 1},
                                            {"../x", 1},
                                            {"good_egg", 1}},
                                           1));
    const std::vector<OutputObjectBoat>* kept = boats()->getOutputObjectFishing(1);
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->size(), 2u);
    EXPECT_EQ(kept->at(0).itemId, "crop_wheat");
    EXPECT_EQ(kept->at(1).itemId, "good_egg");
}

// Berth 3 costs 400 gold and 5 planks. With 4 planks the call must fail without sending a request;
// with the fifth, both amounts drop to 0 at the tap, while the boat itself appears only with the
// reply.
TEST_F(FishingBoatTest, ExpandingTakesTheItemsOrRefuses) {
    dockWithBoat();
    dataMgr->getMyInfo()->setGold(400);
    give("tool_plank", 4);
    EXPECT_FALSE(fishing->canExpandBoat(3));
    EXPECT_FALSE(fishing->doBuildBoat(3));
    EXPECT_FALSE(fishing->isRequestPending());
    give("tool_plank", 1);
    EXPECT_TRUE(fishing->canExpandBoat(3));
    EXPECT_TRUE(fishing->doBuildBoat(3));
    EXPECT_EQ(sent(cmd::kBuildBoatFishing).at(0), (Bytes{3}));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), 0);
    EXPECT_EQ(stock("tool_plank"), 0);
    EXPECT_EQ(fishing->getBoatFishObject(3), nullptr);
    reply(cmd::kBuildBoatFishing, standin::WireWriter().u8(3));
    ASSERT_NE(fishing->getBoatFishObject(3), nullptr);
    EXPECT_EQ(fishing->getBoatFishObject(3)->getState(), 1);
    // A berth without an expansion entry costs nothing; the pending request blocks nothing now.
    EXPECT_TRUE(fishing->doBuildBoat(7));
    // Reads the second of two requests, since the one for berth 3 was sent earlier in this test.
    EXPECT_EQ(sent(cmd::kBuildBoatFishing, 2).at(1), (Bytes{7}));
}

}  // namespace
}  // namespace fishingtest
