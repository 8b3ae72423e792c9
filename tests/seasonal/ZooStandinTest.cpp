// The zoo event played against the stand-in server in the home market: the gate tapped through the
// touch dispatch is paid for, built for 12 hours and opened; the animals emerge and one is fed by
// dragging its food from its window onto it. Refused requests give back what they took.
#include "Game/Context/ContextAnimal.h"
#include "Game/Context/ContextProgressbar.h"
#include "Game/Deco/ZooGate.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUITextInfo.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Game/ZooEvent/EventAnimal.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "server/standin/ServerState.h"
#include "server/standin/ZooScenario.h"
#include "support/PlayerSession.h"
#include "support/Replies.h"

namespace {

class ZooStandin : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        market = ConfigBuild::LANGUAGE_VERSION;
        ConfigBuild::LANGUAGE_VERSION = 0;
        PlayerSession::SetUp();
        server.scenario().newPlayerLevel = 15;
        zoo.install(server);
    }
    void TearDown() override {
        PlayerSession::TearDown();
        ConfigBuild::LANGUAGE_VERSION = market;
    }
    ZooGate* gate() const {
        return dynamic_cast<ZooGate*>(game->world->getModelByType(ModelKind::Fixed, "zoo_gate"));
    }
    EventAnimal* animal(const char* id) const {
        return dynamic_cast<EventAnimal*>(game->world->getModelByType(ModelKind::EventAnimal, id));
    }
    static AnimalManager* manager() { return AnimalManager::share(); }
    // The own farm, with the social-login notice that a player above level 5 gets closed.
    bool loadFarm() {
        if (!loadOwnFarm()) return false;
        guiMgr->textInfo->hide();
        frames(20);
        return true;
    }
    int gold() const { return dataMgr->getMyInfo()->getGold(); }
    // The same purse on both sides: the server takes the gate's gold from its own count.
    void holdGold(int n) {
        dataMgr->addGold(n - gold());
        standin::ServerState& state = server.state();
        const int me = dataMgr->getMyInfo()->getUId();
        standin::ServerState::Lock lock = state.hold();
        state.add(me, "gold", n - state.count(me, "gold"));
    }
    int stock(const char* item) const { return dataMgr->getInventory()->getNumByType(item); }
    // A finger down on a screen's button, moved onto a map object and lifted there.
    void dragOnto(BaseButton* button, Model* target) {
        frames(20);
        Image* image = button->image;
        const eng::Point from = image->getParent()->convertToWorldSpace(image->getPosition());
        MapLayer* map = game->world->getMapLayer();
        const eng::Point to = map->locationToScreen(target->getPosition() + eng::Point(0, 20)) +
                              eng::Director::getInstance()->getVisibleOrigin();
        touches()->touchesBegan({{1, from}});
        frame();
        touches()->touchesMoved({{1, (from + to) * 0.5f}});
        touches()->touchesMoved({{1, to}});
        touches()->touchesEnded({{1, to}});
        frame();
    }
    // Opens the locked gate's confirmation and accepts it.
    void payForTheGate() {
        tapOn(gate());
        GUIInfoItemMiss* dialog = guiMgr->infoItemMiss;
        ASSERT_TRUE(dialog->isVisible());
        ASSERT_EQ(dialog->getListener(), manager());
        tapOn(dialog->getButton(GUIInfoItemMiss::BTN_CHECK));
    }
    // Logs in with the zoo open and the fox's window shown.
    void openFoxWindow() {
        zoo.open(25, farmtest::kServerTime);
        ASSERT_TRUE(loadFarm());
        ASSERT_TRUE(waitFor([&] { return manager()->getFoodRequire("cute_fox") != nullptr; }));
        EventAnimal* fox = animal("cute_fox");
        ASSERT_TRUE(fox && fox->isVisible() && fox->hasRealeased() && fox->hasUnlock());
        wheat = stock("crop_wheat") + 5;
        dataMgr->addItemInventory("crop_wheat", 5, false);
        frames(40);  // the emerge fades in
        tapOn(fox);
        ASSERT_TRUE(guiMgr->contextAnimal->isVisible());
    }

    standin::ZooScenario zoo;
    int market = 1;
    int wheat = 0;
};

TEST_F(ZooStandin, TheGateIsPaidBuiltAndOpenedAndTheAnimalsEmerge) {
    ASSERT_TRUE(loadFarm());
    ASSERT_NE(gate(), nullptr);
    ASSERT_TRUE(waitFor([&] { return !server.requestsFor(cmd::kGetEventAnimalData).empty(); }));
    EXPECT_EQ(manager()->getUnlockState(), 1);
    EXPECT_FALSE(animal("cute_fox")->isVisible());
    holdGold(3000);

    payForTheGate();
    ASSERT_TRUE(waitFor([&] { return manager()->getUnlockState() == 2; }));
    EXPECT_EQ(server.requestsFor(cmd::kUnlockCuteAnimal).at(0).body, (standin::Bytes{0}));
    EXPECT_EQ(gold(), 800);
    EXPECT_EQ(manager()->getStartUnlockTime(), static_cast<int>(game->currentTime));
    ASSERT_NE(gate()->getFoundation(), nullptr);

    // Still building a second before the twelve hours are over; built at the hour.
    game->currentTime = manager()->getStartUnlockTime() + 43199;
    frame();
    EXPECT_EQ(manager()->getUnlockState(), 2);
    game->currentTime += 1;
    server.scenario().serverTime = game->currentTime;
    frame();
    EXPECT_EQ(manager()->getUnlockState(), 3);
    ASSERT_TRUE(gate()->getFoundation()->hasMovement("play"));

    // The opening plays for a second, then the gate asks to be opened; the answer brings the animals.
    tapOn(gate());
    ASSERT_TRUE(waitFor([&] { return server.requestsFor(cmd::kFinishUnlockAnimal).size() == 1; }));
    // A tap while the opening is answered does nothing.
    tapOn(gate());
    ASSERT_TRUE(waitFor([&] { return manager()->getFoodRequire("cute_panda") != nullptr; }));
    EXPECT_EQ(server.requestsFor(cmd::kFinishUnlockAnimal).size(), 1u);
    EXPECT_EQ(manager()->getUnlockState(), 4);
    EXPECT_FALSE(manager()->isDealing());
    EXPECT_TRUE(animal("cute_fox")->isVisible());
    EXPECT_TRUE(animal("cute_panda")->isVisible());
    // Each came with its emerge effect, which leaves the animal once it has played.
    EXPECT_TRUE(waitFor([&] { return !animal("cute_fox")->getEmergeEffect(); }));
    EXPECT_EQ(manager()->getFoodRequire("cute_panda")->count, 3);
    // The key clock starts with the opening.
    EXPECT_EQ(manager()->getKey(), 0);
    EXPECT_EQ(manager()->getLastKeyTime(), static_cast<int>(server.scenario().serverTime));
}

TEST_F(ZooStandin, AnAnimalIsFedByDraggingItsFoodOntoIt) {
    openFoxWindow();
    EXPECT_EQ(manager()->getKey(), 25);
    const int before = gold();
    dragOnto(guiMgr->contextAnimal->getButton(ContextAnimal::kItemButton), animal("cute_fox"));
    EXPECT_FALSE(guiMgr->contextAnimal->isVisible());
    EXPECT_EQ(manager()->getKey(), 15);
    EXPECT_EQ(stock("crop_wheat"), wheat - 2);
    EXPECT_FALSE(animal("cute_fox")->canEat());
    ASSERT_TRUE(waitFor([&] { return gold() == before + 50; }));
    EXPECT_EQ(server.requestsFor(cmd::kFeedEventAnimal).at(0).body,
              (standin::Bytes{0, 0, 0, 0, 0, 8, 'c', 'u', 't', 'e', '_', 'f', 'o', 'x'}));
    EXPECT_EQ(manager()->getFoodRequire("cute_fox")->itemId, "crop_corn");
    EXPECT_EQ(manager()->getFoodRequire("cute_fox")->count, 2);
    // The chewing is over after a second.
    frames(45);
    EXPECT_TRUE(animal("cute_fox")->canEat());
}

TEST_F(ZooStandin, ARefusedFeedGivesTheFoodAndTheKeysBack) {
    openFoxWindow();
    zoo.refuse(cmd::kFeedEventAnimal, 7);
    const int before = gold();
    dragOnto(guiMgr->contextAnimal->getButton(ContextAnimal::kItemButton), animal("cute_fox"));
    ASSERT_TRUE(waitFor(
        [&] { return !server.requestsFor(cmd::kFeedEventAnimal).empty() && manager()->getKey() == 25; }));
    EXPECT_EQ(stock("crop_wheat"), wheat);
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(manager()->getFoodRequire("cute_fox")->itemId, "crop_wheat");
}

TEST_F(ZooStandin, ARefusedUnlockGivesTheGoldBackAndLeavesTheGateLocked) {
    zoo.refuse(cmd::kUnlockCuteAnimal, 4);
    ASSERT_TRUE(loadFarm());
    ASSERT_TRUE(waitFor([&] { return !server.requestsFor(cmd::kGetEventAnimalData).empty(); }));
    holdGold(2500);
    payForTheGate();
    ASSERT_TRUE(waitFor(
        [&] { return !server.requestsFor(cmd::kUnlockCuteAnimal).empty() && !manager()->isDealing(); }));
    EXPECT_EQ(gold(), 2500);
    EXPECT_EQ(manager()->getUnlockState(), 1);
    EXPECT_EQ(gate()->getFoundation(), nullptr);
}

TEST_F(ZooStandin, TheBuildingGateIsFinishedForRubyOnceAndItsAnswerOffTheMapFreesTheManager) {
    standin::ZooRecord building = zoo.state();
    building.state = 2;
    building.buildStart = farmtest::kServerTime;
    zoo.setState(building);
    ASSERT_TRUE(loadFarm());
    ASSERT_TRUE(waitFor([&] { return manager()->getUnlockState() == 2; }));
    dataMgr->addXu(500);
    const int rubies = dataMgr->getMyInfo()->getXu();
    server.off(cmd::kQuickUnlockAnimal);  // the answer is the test's

    ContextProgressbar* progress = guiMgr->contextProgressbar;
    for (int attempt = 0; attempt < 2; ++attempt) {
        tapOn(gate());
        ASSERT_TRUE(progress->isVisible());
        tapOn(progress->getRubyButton());  // the ruby button asks twice
        tapOn(progress->getRubyButton());
    }
    const int charged = rubies - dataMgr->getMyInfo()->getXu();
    EXPECT_GT(charged, 0);
    ASSERT_TRUE(waitFor([&] { return !server.requestsFor(cmd::kQuickUnlockAnimal).empty(); }));
    frames(20);
    EXPECT_EQ(server.requestsFor(cmd::kQuickUnlockAnimal).size(), 1u);
    EXPECT_TRUE(manager()->isDealing());

    // The answer lands while the gate is not on the shown map.
    game->world->removeModel(gate());
    ASSERT_EQ(gate(), nullptr);
    testsupport::deliverReply(*game->clientListener, cmd::kQuickUnlockAnimal, 0, {});
    EXPECT_FALSE(manager()->isDealing());
    EXPECT_EQ(manager()->getUnlockState(), 3);
    EXPECT_EQ(rubies - dataMgr->getMyInfo()->getXu(), charged);
}

}  // namespace
