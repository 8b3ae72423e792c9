// The UFO and the dog on the map: their appearance, the UFO's accelerating flight and its arrival
// (at once when the target is where it stands), the pull back to the temple house, the dog's slow
// walk and bubble, and a finger's tap or drag through the map's touch handler.
#include "AutoPlayFixture.h"
#include "Game/InputHandler.h"
#include "Game/MapLayer.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"
#include "Utility/LabelBM.h"
#include "engine/touch/TouchDispatcher.h"

namespace {

class UfoDogCareTest : public autoplaytest::AutoPlayFixture {
  protected:
    void SetUp() override {
        AutoPlayFixture::SetUp();
        input = InputHandler::create();
        layerMgr->getLayerByIndex(2)->addChild(input);
        inputHandler = input;
    }
    void TearDown() override {
        inputHandler = nullptr;
        AutoPlayFixture::TearDown();
    }
    // The screen point of a creature, the map moved so that it stands in the middle.
    eng::Point onScreen(Model* model) {
        MapLayer* map = world->getMapLayer();
        const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        map->setPosition(map->getPosition() + eng::Point(visible.width / 2, visible.height / 2) -
                         map->locationToScreen(model->getPosition()));
        frames(2);
        return map->locationToScreen(model->getPosition() + eng::Point(0, 10));
    }
    static eng::TouchDispatcher* touches() { return eng::Director::getInstance()->getTouchDispatcher(); }
    // A finger down on the point, moved by the offset, and up there.
    void drag(const eng::Point& from, const eng::Point& by) {
        touches()->touchesBegan({{1, from}});
        touches()->touchesMoved({{1, from + by}});
        frames(1);
        touches()->touchesEnded({{1, from + by}});
    }
    static float length(const eng::Point& p) { return std::sqrt(p.x * p.x + p.y * p.y); }
    InputHandler* input = nullptr;
};

TEST_F(UfoDogCareTest, BothStayHiddenUntilShownAndAppearThroughTheirEffect) {
    EXPECT_FALSE(ufo->isVisible());
    EXPECT_TRUE(ufo->isAppearing());
    const eng::Point at = ufo->getPosition();
    frames(40);
    EXPECT_EQ(ufo->getPosition(), at);  // nothing moves before the first show
    EXPECT_EQ(world->getMapLayer()->locationToLogic(at), temple->getPosLogic() + eng::Point(2, 0));
    running(kNow + 600, kNow + 600);
    EXPECT_TRUE(ufo->isVisible());
    ASSERT_NE(ufo->getShowEffect(), nullptr);
    EXPECT_TRUE(ufo->getShowEffect()->isVisible());
    shown();
    EXPECT_FALSE(ufo->isAppearing());
    EXPECT_TRUE(ufo->getAnimation()->isVisible());
    EXPECT_FALSE(dog->isAppearing());
}

TEST_F(UfoDogCareTest, AFlightAcceleratesEachFrameAndArrivesAtOnceWhenAlreadyThere) {
    running(0, kNow + 3600);
    shown();
    Farm* target = field("empty_field", 0, 0, 1);
    // 400 map units at 40 frames a second: the 80th frame arrives, not the 200th.
    ufo->setPosition(target->getPosition() - eng::Point(400, 0));
    ufo->moveToModel(target, nullptr);
    EXPECT_TRUE(ufo->isMovingToDoAuto());
    int frame = 0;
    while (ufo->isFlyingToTarget() && frame < 500) {
        ufo->updateTime(0.025f);
        ++frame;
    }
    EXPECT_EQ(frame, 80);
    EXPECT_EQ(ufo->getPosition(), target->getPosition());
    EXPECT_TRUE(ufo->isReadyToDoAuto());
    EXPECT_TRUE(ufo->isFreeFlight());
    EXPECT_FLOAT_EQ(ufo->getAcceleration(), 0);

    // A target where the UFO stands has no direction to fly: it is reached on the next frame.
    ufo->setStateToDoAuto(UFOS_IDLE);
    ufo->setPosition(target->getPosition());
    ufo->moveToModel(target, nullptr);
    ufo->updateTime(0.025f);
    EXPECT_FALSE(ufo->isFlyingToTarget());
    EXPECT_TRUE(ufo->isReadyToDoAuto());
    EXPECT_EQ(ufo->getPosition(), target->getPosition());
}

TEST_F(UfoDogCareTest, OnArrivalAfterTheServiceRanOutNothingIsWorked) {
    running(0, kNow + 3600);
    shown();
    Farm* ripe = ripeField("crop_wheat", 2, 2, 11);
    service->doOrderItemAuto("crop_wheat", 4);
    service->setDoingAuto(true);
    ufo->moveToModel(ripe, record("crop_wheat"));
    game->currentTime = kNow + 3600;
    for (int i = 0; i < 2000 && ufo->isFlyingToTarget(); ++i) ufo->updateTime(0.025f);
    EXPECT_FALSE(service->isDoingAuto());
    EXPECT_TRUE(ripe->canHarvest());
    EXPECT_TRUE(sent(cmd::kHarvestOnField).empty());
}

TEST_F(UfoDogCareTest, AStrayCreatureHeadsBackToTheTempleHouse) {
    running(kNow + 3600, kNow + 3600);
    shown();
    MapLayer* map = world->getMapLayer();
    const eng::Point home = map->logicToLocation(temple->getPosLogic());
    for (AutoPlayCreature* creature :
         {static_cast<AutoPlayCreature*>(ufo), static_cast<AutoPlayCreature*>(dog)}) {
        creature->setPosition(map->logicToLocation(temple->getPosLogic() + eng::Point(9, 0)));
        creature->playFree();
        const eng::Point want = home - creature->getPosition();
        const eng::Point dir = creature->getDirection();
        EXPECT_NEAR(dir.x, want.x / length(want), 1e-4);
        EXPECT_NEAR(dir.y, want.y / length(want), 1e-4);
    }
    // The dog covers 20 map units a second in a straight line: 1200 in its 60 s.
    const eng::Point start = dog->getPosition();
    const eng::Point dir = dog->getDirection();
    for (int i = 0; i < 2400; ++i) dog->updateTime(0.025f);
    EXPECT_NEAR(length(dog->getPosition() - start), 1200, 1);
    EXPECT_NEAR((dog->getPosition() - start).x, 1200 * dir.x, 1);
}

TEST_F(UfoDogCareTest, ATapOpensTheScreenAndADragDoesNot) {
    running(0, kNow + 3600);
    shown();
    const eng::Point at = onScreen(ufo);
    drag(at, eng::Point(20, 0));
    EXPECT_TRUE(guiMgr->ufosAuto->isVisible());
    guiMgr->ufosAuto->hide();

    const eng::Point from = onScreen(ufo);
    drag(from, eng::Point(80, 0));
    EXPECT_FALSE(guiMgr->ufosAuto->isVisible());
    EXPECT_NEAR(world->getMapLayer()->locationToScreen(ufo->getPosition()).x, from.x + 80,
                3);  // it drifts on meanwhile
    EXPECT_FALSE(ufo->isDragged());

    // A drag during a flight to a target has no effect.
    Farm* target = field("empty_field", 8, 8, 2);
    ufo->moveToModel(target, nullptr);
    const eng::Point flying = ufo->getPosition();
    ufo->onMovingModel(nullptr);
    eng::Touch touch(1);
    touch.setTouchInfo(eng::Point(10, 10), eng::Point(10, 630));
    ufo->onMovingModel(&touch);
    EXPECT_EQ(ufo->getPosition(), flying);
}

TEST_F(UfoDogCareTest, TheDogsBubbleShowsTheDiscountAndATapWhileRunOutKeepsItsExpiredMovement) {
    running(kNow + 3600, 0);
    shown();
    for (int i = 0; i < 50 && !dog->getClockIcon(); ++i) dog->showQuote();
    ASSERT_NE(dog->getClockIcon(), nullptr);
    auto* label = dynamic_cast<LabelBM*>(dog->getClockIcon()->getChildren().at(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "50%");

    game->currentTime = kNow + 3600;
    service->updateTime(0.025f);
    EXPECT_EQ(dog->getAnimation()->getCurrentAnimationId(), "5");
    drag(onScreen(dog), eng::Point(5, 0));
    EXPECT_TRUE(guiMgr->dogCareAuto->isVisible());
    EXPECT_EQ(dog->getAnimation()->getCurrentAnimationId(), "5");
}

}  // namespace
