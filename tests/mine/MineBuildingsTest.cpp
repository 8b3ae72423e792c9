// The farm's side of the mine: the train gate's repair and finish with their answers through the
// dispatcher, the train's runs, and the mine building's rebuild, mining and ore.
#include "Game/Deco/Mine.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/MapLayer.h"
#include "Game/MineBox/GuiMineMapNext.h"
#include "Game/MineBox/Train.h"
#include "Game/MineBox/TrainConfig.h"
#include "Game/MineBox/TrainGate.h"
#include "Game/Product.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Gui/Image.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataUtility.h"
#include "Utility/LabelBM.h"
#include "mine/MineFixture.h"
#include "support/LogCapture.h"

namespace {

using namespace minetest;

// Places the train gate, the train and the mine building on the farm by feeding server answers to
// the game, then taps them, moves the clock and checks state, purse and requests. gateFrom() and
// mineFrom() make the buildings from a start time, and the tests go on through processSelected(),
// the dialog's buttons and deliver(). An action that needs the server has two halves: the tap
// sends a request and may take its price at once, and the answer confirms it or gives the price
// back. Tests therefore check both the moment between request and answer and the moment after it.
class MineBuildings : public MineTest {
  protected:
    // The gate as the first mine data of a farm load makes it.
    TrainGate* gateFrom(long long buildSince) {
        PlayerMine data;
        // In the tests -1 gives a ruined gate, 0 one already repaired, and a time a repair begun
        // then, which may have run out already.
        data.gateBuildSince = buildSince;
        EXPECT_TRUE(offer(cmd::kGetDataMineMap, standin::MineScenario::dataBody(data)));
        return game->world->getTrainGate();
    }
    // Null when no NPC has the id 10 or when it is not a Train, so tests check it after the data
    // that should bring the train.
    Train* train() { return dynamic_cast<Train*>(game->world->getNpcById(10)); }
    Mine* mineFrom(long long buildStart, const std::vector<std::string>& ores = {}) {
        standin::WireWriter w;
        // The answer's layout is the start time as 64 bits, the number of ores as 16 bits, then
        // one text for each ore.
        w.i64(buildStart).i16(static_cast<int>(ores.size()));
        for (const std::string& ore : ores) w.text(ore);
        game->sendGetDataMine();  // as the farm load asks
        deliver(cmd::kGetDataMine, w.bytes());
        return game->world->getMine();
    }
    eng::Touch* touchAt(const eng::Point& at) {
        auto* touch = new eng::Touch(1);
        // Autoreleased, so the touch is meant for the call it is passed to and must not be kept
        // across frames.
        touch->autorelease();
        touch->setTouchInfo(at, at);
        return touch;
    }
    // Collects the texts of the labels lying directly in a layer, in child order; children of
    // other kinds are skipped. This is how tests read the floating notices.
    static std::vector<std::string> floating(int layer) {
        std::vector<std::string> out;
        for (eng::Node* child : layerMgr->getLayerByIndex(layer)->getChildren())
            if (auto* label = dynamic_cast<LabelBM*>(child)) out.push_back(label->getString());
        return out;
    }
    // The level changes by a difference, which is negative when the level goes down.
    void setLevel(int level) { dataMgr->getMyInfo()->addLevel(level - dataMgr->getMyInfo()->getLevel()); }
    GUIInfoItemMiss* dialog() { return guiMgr->infoItemMiss; }
};

TEST_F(MineBuildings, TheGateOpensAtLevelFortyAndAsksForItsGoldOrTheMissingGold) {
    TrainGate* gate = gateFrom(-1);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->getGateState(), TrainGate::kRuined);
    EXPECT_EQ(gate->getPosLogic(), eng::Point(-31.5f, 6));
    setLevel(39);
    gate->processSelected(touchAt(eng::Point(100, 100)), false);
    EXPECT_EQ(floating(1),
              (std::vector<std::string>{CCLocalizedString("text_need_level_unlock_train") + " 40"}));
    gate->processSelected(nullptr, false);
    // A tap without a touch is refused as well, but adds no second notice.
    EXPECT_EQ(floating(1).size(), 1u);
    setLevel(40);
    const int price = TrainConfig::share()->getPriceUnlock();
    // Gold equal to the price is enough and leads to the yes or no question; one piece less leads
    // to the dialog for missing items.
    dataMgr->getMyInfo()->setGold(price);
    gate->processSelected(nullptr, false);
    EXPECT_EQ(dialog()->getMode(), GUIInfoItemMiss::MODE_YES_NO);
    dataMgr->getMyInfo()->setGold(price - 1);
    gate->processSelected(nullptr, false);
    EXPECT_EQ(dialog()->getMode(), GUIInfoItemMiss::MODE_MISS);
    // The dialog lists the full price, not the one gold piece that is short.
    EXPECT_EQ(dialog()->getItems(), (std::map<std::string, int>{{"gold", price}}));
    // Paying the missing gold repairs with the flag 1; the answer starts the timer.
    dataMgr->getMyInfo()->setXu(100);
    dialog()->onButtonRelease(GUIInfoItemMiss::BTN_RUBY, nullptr);
    EXPECT_EQ(sent(cmd::kUnlockTrainGate)[0], (Bytes{1}));
    // The price - 1 gold held is spent too; rubies cover just the rest.
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), 0);
    // From the request until its answer the gate takes no further action.
    EXPECT_FALSE(gate->isReady());
    deliver(cmd::kUnlockTrainGate, {});
    EXPECT_EQ(gate->getGateState(), TrainGate::kRepairing);
    // The answer carries no time: the repair starts at the game's own clock.
    EXPECT_EQ(gate->getBuiltime(), kNow);
    EXPECT_TRUE(gate->isReady());
}

TEST_F(MineBuildings, TheFirstTimeArrowStandsOnTheGateWhereverTheMapIsPannedAndZoomed) {
    setLevel(40);
    // Cleared before the gate is made, because its making is what shows the arrow. The map is
    // panned and zoomed before that too, so an arrow placed in screen coordinates would miss the
    // gate.
    DataUtility::sharedUserDefault()->setBoolForKey(TrainGate::kShowedKey, false);
    MapLayer* map = game->world->getMapLayer();
    map->setScale(1.6f);
    map->setPosition(map->getPosition() + eng::Point(-230, 140));
    TrainGate* gate = gateFrom(-1);
    ASSERT_NE(gate, nullptr);
    Image* arrow = guiMgr->tutorial->getArrow();
    ASSERT_TRUE(arrow->isVisible());
    // Both positions are in the map's space, so the same conversion takes them to the screen.
    ASSERT_EQ(arrow->getParent(), map);
    const eng::Point onScreen = map->convertToWorldSpace(arrow->getPosition());
    const eng::Point gateOnScreen = map->convertToWorldSpace(gate->getPosition());
    EXPECT_NEAR(onScreen.x, gateOnScreen.x, 0.5f);
    EXPECT_NEAR(onScreen.y, gateOnScreen.y, 0.5f);
}

TEST_F(MineBuildings, ARefusedRepairGivesTheGoldBackAndTheGateTakesRequestsAgain) {
    TrainGate* gate = gateFrom(-1);
    const int price = TrainConfig::share()->getPriceUnlock();
    // The 5 above the price make the purse easy to follow: price + 5, then 5 once the request is
    // sent, then price + 5 again after the refusal.
    dataMgr->getMyInfo()->setGold(price + 5);
    gate->processSelected(nullptr, false);
    dialog()->onButtonRelease(GUIInfoItemMiss::BTN_CHECK, nullptr);
    // The flag is 0 for a repair paid wholly in gold, where the purchase of missing gold sends 1.
    EXPECT_EQ(sent(cmd::kUnlockTrainGate)[0], (Bytes{0}));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), 5);
    gate->processSelected(nullptr, false);
    EXPECT_EQ(countSent(cmd::kUnlockTrainGate), 1u);  // not ready while the answer is due
    deliver(cmd::kUnlockTrainGate, {}, 3);
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), price + 5);
    EXPECT_EQ(gate->getGateState(), TrainGate::kRuined);
    EXPECT_TRUE(gate->isReady());
}

TEST_F(MineBuildings, TheRepairIsOverOneSecondAfterItsTimeAndATapFinishesItOnce) {
    const int duration = TrainConfig::share()->getTimeUnlock();
    TrainGate* gate = gateFrom(kNow);
    EXPECT_EQ(gate->getGateState(), TrainGate::kRepairing);
    // The clock is set by hand and updateTime() called directly, so the exact last second is
    // tested. At kNow + duration the repair still runs; the state changes only when the time is
    // past that.
    game->currentTime = kNow + duration;
    gate->updateTime(0.025f);
    EXPECT_EQ(gate->getGateState(), TrainGate::kRepairing);
    game->currentTime += 1;
    gate->updateTime(0.025f);
    EXPECT_EQ(gate->getGateState(), TrainGate::kRepairTimeOver);
    gate->processSelected(nullptr, false);
    EXPECT_EQ(sent(cmd::kFinishBuildTrainGate)[0], (Bytes{0}));
    const int exp = dataMgr->getMyInfo()->getExp();
    // Earlier requests for the mine data are counted before the answer comes, so that the one it
    // triggers can be told from them.
    const size_t asked = server.requestsFor(cmd::kGetDataMineMap).size();
    deliver(cmd::kFinishBuildTrainGate, {});
    EXPECT_TRUE(gate->isDoneBuild());
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp + TrainConfig::share()->getExpUnlock());
    // The repaired gate asks for the mine data at once.
    EXPECT_EQ(sent(cmd::kGetDataMineMap, asked + 1).back(), (Bytes{0, 1}));
    // A second answer matches no request, so the experience is not given twice.
    deliver(cmd::kFinishBuildTrainGate, {});
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp + TrainConfig::share()->getExpUnlock());
}

TEST_F(MineBuildings, AGateRepairedBeforeTheLoadIsFinishedAndARubyFinishWaitsForItsAnswer) {
    TrainGate* gate = gateFrom(0);
    EXPECT_TRUE(gate->isDoneBuild());
    EXPECT_TRUE(gate->isFinished());
    const int exp = dataMgr->getMyInfo()->getExp();
    // The gate was loaded as finished and asked for nothing, so this answer must not bring
    // experience.
    deliver(cmd::kFinishBuildTrainGate, {});
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp);
    // A repair that ran out while the player was away is over at once; a refused ruby finish goes back
    // to the clock.
    game->world->clean();
    // The start lies 100000 seconds back, longer than the repair takes, so the gate is already
    // over its time when loaded, yet not finished until it is tapped.
    TrainGate* again = gateFrom(kNow - 100000);
    EXPECT_EQ(again->getGateState(), TrainGate::kRepairTimeOver);
    EXPECT_FALSE(again->isFinished());  // the pooled gate does not keep the earlier finish
    game->world->clean();
    TrainGate* repairing = gateFrom(kNow);
    EXPECT_TRUE(repairing->doBuitDoneUsingRuby());
    // The second call is turned down because the first one's answer is still due; otherwise rubies
    // could be spent twice on one repair.
    EXPECT_FALSE(repairing->doBuitDoneUsingRuby());
    // The flag 1 marks a finish paid with rubies; a tap on a repair whose time is over sends 0.
    EXPECT_EQ(sent(cmd::kFinishBuildTrainGate)[0], (Bytes{1}));
    deliver(cmd::kFinishBuildTrainGate, {}, 2);
    EXPECT_EQ(repairing->getGateState(), TrainGate::kRepairing);
    EXPECT_TRUE(repairing->isReady());
}

TEST_F(MineBuildings, TappingTheRepairedGateShowsTheTimetableUnlessTheTrainIsOnTheMove) {
    TrainGate* gate = gateFrom(0);
    GuiMineMapNext* next = guiMgr->mineMapNext;
    gate->doSelected(nullptr);
    EXPECT_FALSE(next->isVisible());  // no map, none announced
    PlayerMine data = currentMap(boardOf({"es"}));
    // Makes the train drive in, so that there is a stretch of movement in which to tap the gate.
    data.driveIn = true;
    ASSERT_TRUE(offer(cmd::kGetDataMineMap, standin::MineScenario::dataBody(data)));
    ASSERT_NE(train(), nullptr);
    EXPECT_TRUE(train()->isMoving());
    gate->doSelected(nullptr);
    EXPECT_FALSE(next->isVisible());
    // Runs frames until the train stands still, and fails the test here if it does not get there.
    ASSERT_TRUE(nettest::stepUntil([&] { return !train()->isMoving(); }));
    gate->doSelected(nullptr);
    EXPECT_TRUE(next->isVisible());
}

TEST_F(MineBuildings, TheTrainArrivesInSixAndAHalfSecondsAndLeavesInSix) {
    gateFrom(0);
    PlayerMine data = currentMap(boardOf({"es"}));
    data.driveIn = true;
    ASSERT_TRUE(offer(cmd::kGetDataMineMap, standin::MineScenario::dataBody(data)));
    Train* t = train();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getMotionStep(), Train::kArriving);
    // 255 steps stop just short of the 6.5 s arrival and ten more reach 265 * 0.025 = 6.625 s,
    // just beyond it. The pair brackets the duration without resting on one exact frame.
    for (int i = 0; i < 255; ++i) step(0.025f);  // 6.375 s
    EXPECT_TRUE(t->isMoving());
    for (int i = 0; i < 10; ++i) step(0.025f);
    EXPECT_FALSE(t->isMoving());
    EXPECT_EQ(t->getMotionStep(), Train::kAtGate);
    EXPECT_EQ(mine->getCallNowState(), MineMapWorld::kCallArrived);
    // The departure: 2.5 s, then 3.5 s, then gone; a map called meanwhile brings it back at once.
    t->doPayOrder();
    EXPECT_EQ(t->getMotionStep(), Train::kLeavingFirst);
    // Set while the train is still leaving: the paid call must wait until the train is gone and
    // then turn it round.
    mine->setCallNowState(MineMapWorld::kCallPaid);
    // 105 steps are 2.625 s, just into the second stretch. The 145 after them make 6.25 s in all,
    // past the full 6 s.
    for (int i = 0; i < 105; ++i) step(0.025f);
    EXPECT_EQ(t->getMotionStep(), Train::kLeavingSecond);
    EXPECT_TRUE(t->isVisible());
    for (int i = 0; i < 145; ++i) step(0.025f);
    EXPECT_EQ(t->getMotionStep(), Train::kArriving);
    EXPECT_EQ(mine->getCallNowState(), MineMapWorld::kCallArrived);
}

TEST_F(MineBuildings, OnAFriendsFarmATapOnTheTrainDoesNothing) {
    gateFrom(0);
    ASSERT_TRUE(offer(cmd::kGetDataMineMap, standin::MineScenario::dataBody(currentMap(boardOf({"es"})))));
    UserInfo friendInfo;
    friendInfo.setUId(777);
    // The two ids must differ for the shown farm to count as a friend's.
    dataMgr->getMyInfo()->setUId(100);
    dataMgr->showVisitedPlayer(std::make_unique<UserInfo>(friendInfo));
    train()->doSelected(nullptr);
    EXPECT_FALSE(mine->getMineMap()->isVisible());
    dataMgr->showOwnFarm();
    // The same tap works once the own farm is back, so it was the visit that blocked it.
    train()->doSelected(nullptr);
    EXPECT_TRUE(mine->getMineMap()->isVisible());
}

TEST_F(MineBuildings, TheMineIsRebuiltOnTheClockAndARefusedRebuildGivesTheGoldBack) {
    Mine* building = mineFrom(-1);
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->getPosLogic(), eng::Point(-18, 17));
    EXPECT_EQ(building->getMineState(), Mine::kRuined);
    // One level short of the required one; the notice names the level needed.
    setLevel(building->getLevelUnlock() - 1);
    building->processSelected(touchAt(eng::Point(50, 50)), false);
    EXPECT_EQ(floating(1).back(),
              CCLocalizedString("text_unlock_mine") + " " + std::to_string(building->getLevelUnlock()));
    setLevel(building->getLevelUnlock());
    // One gold above the price, so the purse shows 1 while the answer is due and price + 1 after
    // the refusal.
    dataMgr->getMyInfo()->setGold(building->getBuildPrice() + 1);
    building->processSelected(nullptr, false);
    dialog()->onButtonRelease(GUIInfoItemMiss::BTN_CHECK, nullptr);
    EXPECT_EQ(sent(cmd::kBuildMine)[0], (Bytes{0}));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), 1);
    deliver(cmd::kBuildMine, {}, 1);
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), building->getBuildPrice() + 1);
    EXPECT_EQ(building->getMineState(), Mine::kRuined);
    deliver(cmd::kBuildMine, {});  // answers no request: nothing is rebuilt
    EXPECT_EQ(building->getMineState(), Mine::kRuined);
    // With buildTime 600 and a start T: rebuilding at T + 600, ready at T + 601.
    building->processSelected(nullptr, false);
    dialog()->onButtonRelease(GUIInfoItemMiss::BTN_CHECK, nullptr);
    deliver(cmd::kBuildMine, {});
    EXPECT_EQ(building->getMineState(), Mine::kRebuilding);
    // The last second of the rebuild still counts as rebuilding, as with the gate's repair.
    game->currentTime = kNow + building->getUnlockTime();
    building->updateTime(0.025f);
    EXPECT_EQ(building->getMineState(), Mine::kRebuilding);
    game->currentTime += 1;
    building->updateTime(0.025f);
    EXPECT_EQ(building->getMineState(), Mine::kReady);
    // Read before the tap, so the check at the end covers tap and answer together: 50 in total,
    // not 50 for each.
    const int exp = dataMgr->getMyInfo()->getExp();
    building->processSelected(nullptr, false);
    EXPECT_TRUE(building->isDoneBuild());
    EXPECT_EQ(sent(cmd::kFinishBuildMine)[0], (Bytes{0}));
    deliver(cmd::kFinishBuildMine, {});
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp + 50);  // finished once
}

TEST_F(MineBuildings, APooledMineDoesNotKeepTheFinishOfTheFarmItLastShowed) {
    Mine* building = mineFrom(0);
    EXPECT_TRUE(building->isFinished());
    // Hands the building back for reuse, so the next mineFrom() may return the same object; its
    // finished flag has to be set anew from the data.
    game->world->clean();
    Mine* again = mineFrom(kNow - 100000);
    EXPECT_EQ(again->getMineState(), Mine::kReady);
    EXPECT_FALSE(again->isFinished());
    const int exp = dataMgr->getMyInfo()->getExp();
    // The mine is ready, but no finish was asked for, so its state alone must not be enough to
    // earn the experience.
    deliver(cmd::kFinishBuildMine, {});  // answers no request
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp);
    again->processSelected(nullptr, false);
    deliver(cmd::kFinishBuildMine, {});
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp + 50);
}

TEST_F(MineBuildings, MiningBringsOreThatIsCollectedOnePieceATapAndAtMostTenShow) {
    // Eleven pieces are one more than may show: the last stays in the list but hidden.
    Mine* building = mineFrom(0, std::vector<std::string>(11, "ore_silver"));
    ASSERT_EQ(building->getProducts().size(), 11u);
    int shown = 0;
    for (Product* ore : building->getProducts()) shown += ore->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 10);
    const int exp = dataMgr->getMyInfo()->getExp();
    EXPECT_TRUE(building->harvestProduct());
    EXPECT_EQ(stock("ore_silver"), 1);
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp + 3);
    // Collecting one piece leaves ten, so the piece that was hidden now shows.
    EXPECT_TRUE(building->getProducts().back()->isVisible());
    EXPECT_EQ(countSent(cmd::kHarvestMine), 1u);
    // A tool used on the mine is taken at once; a refused mining gives it back, a granted one brings ore.
    give("tool_drill", 2);
    building->doMiningItem("tool_drill", false);
    EXPECT_EQ(stock("tool_drill"), 1);
    // The last byte repeats the false passed to doMiningItem().
    EXPECT_EQ(sent(cmd::kMining)[0].back(), 0);
    deliver(cmd::kMining, {}, 1);
    EXPECT_EQ(stock("tool_drill"), 2);
    building->doMiningItem("tool_drill", false);
    deliver(cmd::kMining, standin::WireWriter().i16(1).text("ore_gold").bytes());
    // Ten were left after the harvest, and the granted piece joins at the end of the list.
    EXPECT_EQ(building->getProducts().size(), 11u);
    EXPECT_EQ(building->getProducts().back()->getItemId(), "ore_gold");
}

// An ore no store keeps is left out: first in the mine it would block every ore behind it.
TEST_F(MineBuildings, AnOreNoStoreKeepsIsLeftOutAndTheOreBehindItIsCollected) {
    // Started before the mine is made, since the first line expected below is logged while its
    // data is loaded.
    testsupport::LogCapture log;
    Mine* building = mineFrom(0, {"gold", "ore_silver"});
    ASSERT_EQ(building->getProducts().size(), 1u);
    give("tool_drill", 1);
    building->doMiningItem("tool_drill", false);
    deliver(cmd::kMining, standin::WireWriter().i16(2).text("no_such_ore").text("ore_gold").bytes());
    // One ore from the load and one from the answer: the unknown name is skipped, and the ore
    // after it in the same answer is still read.
    ASSERT_EQ(building->getProducts().size(), 2u);
    // One piece is collected at each call, so it takes two calls, both successful, to empty the
    // mine of its two ores.
    EXPECT_TRUE(building->harvestProduct());
    EXPECT_TRUE(building->harvestProduct());
    EXPECT_EQ(stock("ore_silver"), 1);
    EXPECT_EQ(stock("ore_gold"), 1);
    EXPECT_TRUE(log.has("mine ore gold is no item of the stores, left out (1 such)"));
    EXPECT_TRUE(log.has("mine ore no_such_ore is no item of the stores, left out (1 such)"));
}

}  // namespace
