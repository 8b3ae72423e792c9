// The mine played against the stand-in server as a player plays it, in the home market: the train gate
// is repaired and finished, the train brings a map, a tap on it enters the mine through the clouds,
// each tool digs, a chest is opened, a monster fed, the map finished with its pickaxes credited once,
// and the player leaves with nothing of the mine left over the farm. And the mine building's ore.
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Game/Deco/Mine.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Hud/GUITextInfo.h"
#include "Game/MineBox/EffAnimationAutoRelease.h"
#include "Game/MineBox/GridContainer.h"
#include "Game/MineBox/GuiEndMineMapAnnounce.h"
#include "Game/MineBox/GuiMineMain.h"
#include "Game/MineBox/GuiMonsterMineMap.h"
#include "Game/MineBox/MineMap.h"
#include "Game/MineBox/MineMapLoading.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/MineBox/Train.h"
#include "Game/MineBox/TrainConfig.h"
#include "Game/MineBox/TrainGate.h"
#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/UserInfo.h"
#include "engine/node/Layer.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "server/standin/MineScenario.h"
#include "server/standin/ServerState.h"
#include "server/standin/Wire.h"
#include "support/PlayerSession.h"

namespace {

class StandinMine : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        market = ConfigBuild::LANGUAGE_VERSION;
        ConfigBuild::LANGUAGE_VERSION = 0;
        PlayerSession::SetUp();
        game->mineMapWorld = new MineMapWorld();
        mine = game->mineMapWorld;
        server.scenario().newPlayerLevel = 45;
        scenario.defaults().pickaxes = 30;
        scenario.install(server);
    }
    void TearDown() override {
        game->visitMineMap(false);
        delete game->mineMapWorld;
        game->mineMapWorld = nullptr;
        PlayerSession::TearDown();
        ConfigBuild::LANGUAGE_VERSION = market;
    }

    // The first farm load of a player past level 5 asks to log in with the social network: the player
    // closes that popup before touching the map.
    bool enterOwnFarm() {
        if (!loadOwnFarm()) return false;
        if (guiMgr->textInfo->isVisible()) tapOn(guiMgr->textInfo->getButton(GUITextInfo::BTN_CORNER));
        return !guiMgr->textInfo->isVisible();
    }
    int user() { return dataMgr->getMyInfo()->getUId(); }
    // The same purse on both sides: the server takes the price from its own count.
    void setGold(int gold) {
        dataMgr->getMyInfo()->setGold(gold);
        standin::ServerState& state = server.state();
        standin::ServerState::Lock lock = state.hold();
        state.add(user(), "gold", gold - state.count(user(), "gold"));
    }
    TrainGate* gate() { return game->world->getTrainGate(); }
    Train* train() { return dynamic_cast<Train*>(game->world->getNpcById(10)); }
    GuiMineMain* hud() { return guiMgr->mineMain; }
    eng::Point screenOfCell(int x, int y) {
        return mine->getMineMap()->logicToScreen(eng::Point(x + 0.5f, y + 0.5f)) +
               eng::Director::getInstance()->getVisibleOrigin();
    }
    // A quick press of a HUD button: down and up in one frame.
    void press(BaseButton* button) {
        const eng::Point at = button->image->getParent()->convertToWorldSpace(button->image->getPosition());
        touches()->touchesBegan({{1, at}});
        touches()->touchesEnded({{1, at}});
        frame();
    }
    void closeAnnouncement() {
        ASSERT_TRUE(waitFor([&] { return guiMgr->endMineMapAnnounce->isVisible(); }));
        frames(20);
        const eng::Size v = eng::Director::getInstance()->getVisibleSize();
        tapAt(eng::Point(v.width / 2, v.height / 2));
        ASSERT_FALSE(guiMgr->endMineMapAnnounce->isVisible());
    }
    // A finger on the train where it is drawn: its picture has rolled to the gate on its own.
    void tapOnTrain() {
        QELAnimation* picture = train()->getAnimation();
        ASSERT_NE(picture, nullptr);
        const eng::Point centre = picture->convertToWorldSpace(eng::Point());
        for (float dy = 0; dy <= 96; dy += 8)
            for (float dx : {0.0f, 16.0f, -16.0f, 32.0f, -32.0f}) {
                const eng::Point p = centre + eng::Point(dx, dy);
                eng::Touch probe(99);
                probe.setTouchInfo(p, p);
                if (!train()->isTouched(&probe)) continue;
                tapAt(p);
                return;
            }
        FAIL() << "no point of the train takes a touch";
    }
    static int stock(const std::string& item) { return dataMgr->getNumItemInventory(item); }
    static void give(const std::string& item, int count) { dataMgr->addItemInventory(item, count, false); }
    // The mine's one-shot animations over the map: tools, hits and bursts.
    static int mineAnimationsOverTheMap() {
        const std::set<std::string> names = {"pickaxe", "thuocno_1", "thuocno_2",
                                             "xeng",    "nut_dat_1", "nodat"};
        int n = 0;
        for (eng::Node* child : layerMgr->getLayerByIndex(1)->getChildren())
            if (auto* animation = dynamic_cast<QELAnimation*>(child))
                if (animation->getArmature() && names.count(animation->getArmature()->getName())) ++n;
        return n;
    }

    standin::MineScenario scenario;
    MineMapWorld* mine = nullptr;
    int market = 1;
};

TEST_F(StandinMine, TheGateIsRepairedTheTrainComesAndAMapIsDugFedOpenedAndFinished) {
    ASSERT_TRUE(enterOwnFarm());
    ASSERT_EQ(server.requestsFor(cmd::kGetDataMineMap).at(0).body, (standin::Bytes{0, 0}));
    ASSERT_TRUE(waitFor([&] { return gate() != nullptr; }));
    EXPECT_EQ(gate()->getGateState(), TrainGate::kRuined);

    // The repair: a tap on the gate, the gold confirmed in the dialog.
    const int price = TrainConfig::share()->getPriceUnlock();
    setGold(price + 100);
    tapOn(gate());
    GUIInfoItemMiss* dialog = guiMgr->infoItemMiss;
    ASSERT_TRUE(dialog->isVisible());
    tapOn(dialog->getButton(GUIInfoItemMiss::BTN_CHECK));
    ASSERT_TRUE(waitFor([&] { return gate()->getGateState() == TrainGate::kRepairing; }));
    EXPECT_EQ(server.requestsFor(cmd::kUnlockTrainGate).at(0).body, (standin::Bytes{0}));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), 100);

    // Once its time is over a tap finishes it, and the repaired gate announces the first train.
    game->currentTime += TrainConfig::share()->getTimeUnlock() + 1;
    frames(2);
    ASSERT_EQ(gate()->getGateState(), TrainGate::kRepairTimeOver);
    tapOn(gate());
    ASSERT_TRUE(waitFor([&] { return gate()->isDoneBuild() && mine->hasMineMapNext(); }));
    EXPECT_EQ(server.requestsFor(cmd::kFinishBuildTrainGate).at(0).body, (standin::Bytes{0}));

    // The arrival time passes: the map comes and the train drives in.
    game->currentTime = mine->getTimeArrive() + 1;
    ASSERT_TRUE(waitFor([&] { return mine->hasMineMapCurrent(); }));
    ASSERT_NE(train(), nullptr);
    ASSERT_TRUE(waitFor([&] { return train()->getMotionStep() == Train::kAtGate; }));

    // A tap on the standing train enters the mine through the clouds.
    tapOnTrain();
    ASSERT_TRUE(mine->getMineMap()->isVisible());
    EXPECT_TRUE(MineMapLoading::getInstane()->getLoadingLayer()->isVisible());
    EXPECT_TRUE(hud()->isVisible());
    EXPECT_FALSE(game->world->getMapLayer()->isVisible());
    frames(130);  // the clouds fly apart
    EXPECT_EQ(mine->getPickaxeNum(), 30);

    // Each tool digs: a tap with the pickaxe, then each other tool chosen in the tray and tapped.
    give("tool_dynamite", 1);
    give("tool_demolition_charge", 1);
    give("tool_shovel", 1);
    tapAt(screenOfCell(1, 2));
    press(hud()->getToolButton(1));
    tapAt(screenOfCell(3, 1));
    press(hud()->getToolButton(2));
    tapAt(screenOfCell(2, 2));
    press(hud()->getToolButton(3));
    tapAt(screenOfCell(4, 3));  // clear of the monster's guard
    ASSERT_TRUE(waitFor([&] { return !server.requestsFor(cmd::kUseListToolMineMap).empty(); }));
    standin::WireWriter batch;
    batch.i16(4)
        .text("tool_pickaxe")
        .text("tool_dynamite")
        .text("tool_demolition_charge")
        .text("tool_shovel");
    batch.i16(4).i32(1).i32(3).i32(2).i32(4).i16(4).i32(2).i32(1).i32(2).i32(3).i16(4).u8(0).u8(0).u8(0).u8(
        0);
    EXPECT_EQ(server.requestsFor(cmd::kUseListToolMineMap).at(0).body, batch.bytes());
    EXPECT_EQ(mine->getPickaxeNum(), 29);
    EXPECT_EQ(stock("tool_shovel"), 0);
    EXPECT_EQ(mine->getGridItem(3, 3)->getType(), MineGridItem::kFloor);  // the charge's square

    // A chest: its gifts are taken into the storage and the answer's pickaxes come when its popup closes.
    ASSERT_TRUE(waitFor([&] { return !mine->hasToolUsesInFlight(); }));  // the digs' gold has dropped
    const int gold = stock("gold");
    tapAt(screenOfCell(1, 4));
    ASSERT_TRUE(guiMgr->receiveGift->isVisible());
    tapOn(guiMgr->receiveGift->getButton(GUIReiceiveGift::BTN_RECEIVE));
    EXPECT_EQ(stock("gold"), gold + 50);
    EXPECT_EQ(stock("tool_dynamite"), 1);
    closeAnnouncement();
    EXPECT_EQ(mine->getPickaxeNum(), 34);

    // The monster: a tap opens the feed screen, whose button feeds it.
    const int wheat = stock("crop_wheat");
    give("crop_wheat", 3);
    tapAt(screenOfCell(5, 1));
    GuiMonsterMineMap* feed = guiMgr->monsterMineMap;
    ASSERT_TRUE(feed->isVisible());
    tapOn(feed->getButton(GuiMonsterMineMap::BTN_FEED));
    ASSERT_TRUE(waitFor([&] { return !server.requestsFor(cmd::kFeedMonsterMineMap).empty(); }));
    EXPECT_EQ(server.requestsFor(cmd::kFeedMonsterMineMap).at(0).body,
              (standin::Bytes{0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 3}));
    EXPECT_EQ(stock("crop_wheat"), wheat);
    ASSERT_TRUE(waitFor([&] { return mine->getGridItem(5, 1)->getType() == MineGridItem::kFloor; }));

    // The other three chests, then the train: the map is finished and every pickaxe was credited once.
    for (auto [x, y] : {std::pair{7, 3}, {12, 12}, {4, 12}}) {
        mine->doGetGiftAt(x, y);
        closeAnnouncement();
    }
    EXPECT_EQ(mine->getPickaxeNum(), 29 + 5 + 5 + 5 + 20);
    hud()->refreshGiftBox();
    ASSERT_TRUE(hud()->getTrainButton()->getVisible());
    tapOn(hud()->getTrainButton());
    ASSERT_TRUE(waitFor([&] { return !mine->hasMineMapCurrent() && mine->hasMineMapNext(); }));
    EXPECT_EQ(server.requestsFor(cmd::kFinishMineMap).size(), 1u);
    EXPECT_EQ(scenario.mineOf(user()).pickaxes, mine->getPickaxeNum());
    EXPECT_EQ(mine->getGridAt(1, 1)->getGridItem(), nullptr);

    // Back on the farm nothing of the mine is left over it.
    EXPECT_FALSE(mine->getMineMap()->isVisible());
    EXPECT_FALSE(hud()->isVisible());
    EXPECT_FALSE(MineMapLoading::getInstane()->getLoadingLayer()->isVisible());
    EXPECT_TRUE(game->world->getMapLayer()->isVisible());
    EXPECT_EQ(EffAnimationAutoRelease::liveCount(), 0u);
    EXPECT_EQ(mineAnimationsOverTheMap(), 0);
}

TEST_F(StandinMine, ARefusedRepairGivesTheGoldBackAndTheGateCanBeRepairedAgain) {
    scenario.refuse(cmd::kUnlockTrainGate, 2);
    ASSERT_TRUE(enterOwnFarm());
    ASSERT_TRUE(waitFor([&] { return gate() != nullptr; }));
    const int price = TrainConfig::share()->getPriceUnlock();
    setGold(price);
    gate()->processSelected(nullptr, false);
    guiMgr->infoItemMiss->onButtonRelease(GUIInfoItemMiss::BTN_CHECK, nullptr);
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), 0);
    ASSERT_TRUE(waitFor([&] { return dataMgr->getMyInfo()->getGold() == price; }));
    EXPECT_TRUE(gate()->isReady());
    EXPECT_EQ(gate()->getGateState(), TrainGate::kRuined);
    scenario.refuse(cmd::kUnlockTrainGate, 0);
    gate()->processSelected(nullptr, false);
    guiMgr->infoItemMiss->onButtonRelease(GUIInfoItemMiss::BTN_CHECK, nullptr);
    ASSERT_TRUE(waitFor([&] { return gate()->isUnlocking(); }));
}

TEST_F(StandinMine, TheMineBuildingsOreIsCollectedIntoTheWarehouseOnePieceATap) {
    scenario.defaults().mineBuildStart = 0;
    scenario.defaults().ores = {"ore_gold", "ore_silver"};
    ASSERT_TRUE(enterOwnFarm());
    ASSERT_TRUE(
        waitFor([&] { return game->world->getMine() && game->world->getMine()->hasProductComplete(); }));
    Mine* building = game->world->getMine();
    EXPECT_TRUE(building->isDoneBuild());
    dataMgr->getInventory()->setLevelWare(3);
    tapOn(building);
    ASSERT_TRUE(waitFor([&] { return stock("ore_gold") == 1; }));
    EXPECT_EQ(building->getProducts().size(), 1u);
    ASSERT_TRUE(waitFor([&] { return scenario.mineOf(user()).ores.size() == 1; }));
    // Mining brings more ore from the server.
    give("tool_dynamite", 1);
    building->doMiningItem("tool_dynamite", false);
    ASSERT_TRUE(waitFor([&] { return building->getProducts().size() == 3; }));
}

}  // namespace

namespace {

// A farm description can put the board's chests near the entrance; cells it cannot use are skipped.
TEST(StandinMineLoad, ChestsGoWhereTheFarmDescriptionPutsThem) {
    std::ofstream("mine-chests.json") << R"({"own": {"mine": {"mapCurrent": true,
        "chests": [[1, 3], [3, 1], [0, 5], [1, 1], [40, 2], "x", [2, 3], [3, 2]]}}})";
    standin::MineScenario mine;
    std::string error;
    ASSERT_TRUE(mine.load("mine-chests.json", &error)) << error;
    const standin::MineScenario::Board board = mine.mineOf(100001).board;
    std::vector<std::pair<int, int>> at;
    for (const auto& chest : board.chests) at.emplace_back(chest.x, chest.y);
    EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{1, 3}, {3, 1}, {2, 3}, {3, 2}}))
        << "the wall, the entrance and cells off the board hold no chest";
    EXPECT_EQ(board.at(1, 3)->type, 12);
    EXPECT_NE(board.at(1, 4)->type, 12) << "the generated board's chests are gone";
    EXPECT_FALSE(board.chests.front().contents.empty());
}

}  // namespace
