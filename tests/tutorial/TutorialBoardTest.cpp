// The tutorial's board step played as a beginner plays it, through the touch dispatch: the truck
// drives in with the map following it and the arrow and the hint by it; once its order is delivered
// the tutorial's arrow, hint and map-follow are over, and the loaded truck's return brings none back.
#include <gtest/gtest.h>

#include "Game/Context/ContextProgressbar.h"
#include "Game/Hud/GUIMain.h"
#include "Game/Hud/GUIUpLevel.h"
#include "Game/Orders/Car.h"
#include "Game/Orders/GUIOrderTable.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Game/Tutorial/NPCIntroMap.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"
#include "server/standin/GuidanceScenario.h"
#include "server/standin/OrderScenario.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"

namespace {

class TutorialBoard : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        PlayerSession::SetUp();
        tutorialMgr = new TutorialMgr();
        tutorialMgr->readConfigTut();
        guidance.install(server);
        // The beginner's farm with its two board orders, wheat to deliver one of them.
        const std::string beginner = standin::FarmScenario::newPlayerFileBeside(
            std::string(FARM_TEST_ASSETS) + "/" + standin::FarmScenario::kDefaultFile);
        std::string error;
        ASSERT_TRUE(farm.load(beginner, &error)) << error;
        ASSERT_TRUE(orders.load(beginner, &error)) << error;
        orders.install(server);
        npcOrderMgr = new NpcOrderMgr();
    }
    void TearDown() override {
        frames(120);  // the truck's reward flights report to the order manager when they land
        delete tutorialMgr;
        tutorialMgr = nullptr;
        game->world->clean();
        delete npcOrderMgr;
        npcOrderMgr = nullptr;
        PlayerSession::TearDown();
    }

    // A beginner at the bakery's step puts bread in: its experience brings level 4, where the board's
    // orders come, and the board's step follows once the experience has flown home.
    bool playToBoardStep() {
        server.scenario().newPlayerTutorialStep = 2;
        server.scenario().newPlayerLevel = 3;
        if (!loadOwnFarm() ||
            tutorialMgr->getListStep().at(static_cast<size_t>(tutorialMgr->indexStepCur)).cmd_action !=
                cmd::kEnqueueProduct)
            return false;
        CPacket bread(16);  // as the bakery's window sends it
        bread.setCommandId(cmd::kEnqueueProduct);
        bread.putInt(0);
        client()->send(&bread);
        if (!waitFor([&] { return tutorialMgr->isTutOrderTable() && guiMgr->upLevel->isVisible(); }))
            return false;
        tapOn(guiMgr->upLevel->getButton(GUIUpLevel::BTN_CLOSE));
        return !guiMgr->upLevel->isVisible();
    }
    Car* truck() const { return dynamic_cast<Car*>(game->world->getNpcById(NpcOrderMgr::kTruckId)); }
    GUITutorial* overlay() const { return guiMgr->tutorial; }

    standin::GuidanceScenario guidance;
    standin::OrderScenario orders;
};

TEST_F(TutorialBoard, TheTruckStepsArrowHintAndMapFollowEndWithItsDelivery) {
    testsupport::LogCapture log;
    ASSERT_TRUE(playToBoardStep());
    EXPECT_FALSE(guiMgr->mainHud->getButton(GUIMain::BTN_TUT)->getVisible())
        << "no replay button while the tutorial runs";

    // The drive-in: the map follows the truck to its stop, where the arrow and the hint point at it.
    Car* car = truck();
    ASSERT_NE(car, nullptr);
    ASSERT_EQ(car->getTutorialStage(), 1);
    ASSERT_TRUE(waitFor([&] { return car->getTutorialStage() == 2; }));
    EXPECT_TRUE(overlay()->getArrow()->isVisible());
    MapLayer* map = game->world->getMapLayer();
    NPCIntroMap* tip = tutorialMgr->npcIntroMap;
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    // The tip character stands right beside the truck it points at, covering none of it.
    const eng::Rect truckDrawn =
        car->getAnimation()->getNodeToWorldTransform().apply(car->getAnimation()->getBound());
    const eng::Rect tipDrawn = tip->getImageModel()->getParent()->getNodeToWorldTransform().apply(
        tip->getImageModel()->getBoundingBox());
    ASSERT_GT(truckDrawn.size.width, 0);
    EXPECT_GE(tipDrawn.getMinX(), truckDrawn.getMaxX()) << "the tip covers the truck";
    EXPECT_LE(tipDrawn.getMinX(), truckDrawn.getMaxX() + 16) << "the tip stands away from the truck";
    EXPECT_LT(tipDrawn.getMinY(), truckDrawn.getMaxY()) << "beside it, not above";
    EXPECT_GT(tipDrawn.getMaxY(), truckDrawn.getMinY()) << "beside it, not below";

    // The truck opens the board; the wheat order is delivered from it.
    tapOn(car);
    ASSERT_TRUE(guiMgr->orderTable->isVisible());
    tapOn(guiMgr->orderTable->getButton(GUIOrderTable::BTN_NOTE));
    tapOn(guiMgr->orderTable->getButton(GUIOrderTable::BTN_DELIVER));
    ASSERT_TRUE(waitFor([&] { return !server.requestsFor(cmd::kDeliverOrder).empty(); }));
    ASSERT_FALSE(tutorialMgr->isTutOrderTable()) << "the closing demonstration is on";
    EXPECT_EQ(car->getTutorialStage(), 0);
    EXPECT_FALSE(tip->isVisible()) << "the board's hint went with its step";
    EXPECT_FALSE(overlay()->getArrow()->isVisible());

    // The demonstration and the farewell closed, the tutorial is over.
    overlay()->hide();
    ASSERT_TRUE(waitFor([&] { return tutorialMgr->isFinishTutorial(); }));
    overlay()->hide();
    log.clear();

    // The truck drives off with the wheat and comes back loaded; the view stays where the player left
    // it and no arrow comes back to the truck.
    const eng::Point view = map->getPosition();
    ASSERT_TRUE(waitFor([&] { return car->isMoving(); }));
    ASSERT_TRUE(waitFor([&] { return !car->isMoving() && !car->isDeparting(); }));
    EXPECT_EQ(map->getPosition(), view) << "the map followed the truck";
    EXPECT_FALSE(overlay()->getArrow()->isVisible());
    EXPECT_FALSE(log.has("tutorial: arrow at"));
    EXPECT_FALSE(tip->isVisible());

    // Its reward is collected as any truck's.
    tapOn(car);
    EXPECT_TRUE(waitFor([&] { return !server.requestsFor(cmd::kReceiveTruckBonus).empty(); }));
    EXPECT_FALSE(overlay()->getArrow()->isVisible());
}

// A tap on the tip character replays the nearest talk, demonstration or special step, but never one of
// a group the server has been told is done: that would spend the free speed-up again and report the
// group a second time.
TEST_F(TutorialBoard, TheTipCharacterReplaysNothingOfAGroupAlreadyReported) {
    ASSERT_TRUE(playToBoardStep());
    const int index = tutorialMgr->indexStepCur;
    ASSERT_NE(tutorialMgr->npcIntroMap, nullptr);
    ASSERT_TRUE(waitFor([&] { return !truck()->isMoving(); }));
    tutorialMgr->npcIntroMap->doSelected(nullptr);  // what the map's touch does with a tap on it
    EXPECT_EQ(tutorialMgr->indexStepCur, index) << "the board step stays";
    EXPECT_TRUE(tutorialMgr->isTutOrderTable());
    EXPECT_FALSE(guiMgr->contextProgressbar->isVisible()) << "no chicken speed-up again";
    frames(80);
    const auto reports = server.requestsFor(cmd::kUpdateStatusTut);
    ASSERT_EQ(reports.size(), 1u) << "no group reported again";
    EXPECT_EQ(reports[0].body, standin::WireWriter().i16(3).bytes());
}

}  // namespace
