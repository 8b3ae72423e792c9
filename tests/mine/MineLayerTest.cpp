// The mine layer and its input: the cell conversions, the camera moves, the zoom and pan limits, the
// frame that draws only the visible squares, the clouds, the entry transition, and touches through the
// engine's touch dispatch.
#include <cmath>

#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/MineBox/GuiMonsterMineMap.h"
#include "Game/MineBox/MineBoardLayer.h"
#include "Game/MineBox/MineInputHandler.h"
#include "Game/MineBox/MineMapLoading.h"
#include "Game/MineBox/MineMapSprite.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"
#include "Utility/LabelBM.h"
#include "engine/touch/TouchDispatcher.h"
#include "mine/MineFixture.h"

namespace {

using namespace minetest;

class MineLayer : public MineTest {
  protected:
    MineMap* map() { return mine->getMineMap(); }
    eng::Size tile() { return map()->getTileSize(); }
    // Enters the mine with that board and lets the entry settle.
    void enter(const std::vector<std::string>& rows) {
        ASSERT_TRUE(offer(cmd::kGetDataMineMap, standin::MineScenario::dataBody(currentMap(boardOf(rows)))));
        game->visitMineMap(true);
        frames(10);
    }
    eng::Point screenOf(float x, float y) {
        return map()->logicToScreen(eng::Point(x + 0.5f, y + 0.5f)) +
               eng::Director::getInstance()->getVisibleOrigin();
    }
    static eng::TouchDispatcher* touches() { return eng::Director::getInstance()->getTouchDispatcher(); }
    void tapAt(const eng::Point& at) {
        touches()->touchesBegan({{1, at}});
        touches()->touchesEnded({{1, at}});
        frame();
    }
};

TEST_F(MineLayer, CellsLayerPointsAndTheScreenConvertBothWays) {
    const eng::Size t = tile();
    ASSERT_GE(t.width, 1);
    for (auto [x, y] : {std::pair{0, 0}, {3, 7}, {31, 31}, {-5, -2}}) {
        const eng::Point corner(static_cast<float>(x), static_cast<float>(y));
        EXPECT_EQ(map()->locationToLogic(map()->logicToLocation(corner)), corner);
    }
    EXPECT_EQ(map()->locationToLogic(eng::Point(2.5f * t.width, 0.2f * t.height)), eng::Point(2, 0));
    // Negative points lie in negative cells: the floor, not the truncation.
    EXPECT_EQ(map()->locationToLogic(eng::Point(-0.5f * t.width, -1.5f * t.height)), eng::Point(-1, -2));
    map()->setScale(1.0f);
    map()->setPosition(eng::Point(-3 * t.width, -2 * t.height));
    EXPECT_EQ(map()->screenToLogic(map()->logicToScreen(eng::Point(6.5f, 4.5f))), eng::Point(6, 4));
    EXPECT_EQ(map()->screenToTileLocation(map()->logicToScreen(eng::Point(6.5f, 4.5f))),
              map()->logicToLocation(eng::Point(6, 4)));
}

TEST_F(MineLayer, CameraMovesTakeHalfASecondUpToATileAndTwoFromTwentyTiles) {
    const float w = tile().width;
    EXPECT_FLOAT_EQ(MineMap::moveDuration(w, w), 0.5f);
    EXPECT_FLOAT_EQ(MineMap::moveDuration(20 * w, w), 2.0f);
    EXPECT_FLOAT_EQ(MineMap::moveDuration(40 * w, w), 2.0f);
    EXPECT_NEAR(MineMap::moveDuration(10 * w, w), 0.5f + 1.5f * 10 / 19, 1e-5);
}

TEST_F(MineLayer, ZoomStopsAtHalfAndOneAndAHalfAndThePanShowsFiveCellsBeyondTheBoard) {
    EXPECT_FLOAT_EQ(map()->getMaxZoom(), 1.5f);
    EXPECT_FLOAT_EQ(map()->getMinZoom(), 0.5f);
    const eng::Rect& pan = map()->getPanBound();
    EXPECT_EQ(pan.origin, map()->logicToLocation(eng::Point(-5, -5)));
    EXPECT_EQ(pan.size.width, 42 * tile().width);
    EXPECT_EQ(pan.size.height, 42 * tile().height);
}

TEST_F(MineLayer, AFrameVisitsOnlyTheSquaresTheViewShows) {
    enter({"es", "ss"});
    MineBoardLayer* cells = map()->getCellLayer();
    MineBoardLayer* clouds = map()->getCloudLayer();
    map()->setScale(1.5f);
    map()->setPosition(eng::Point(-10 * tile().width, -10 * tile().height));
    frame();
    const int zoomedIn = cells->getVisitedCount();
    const int cloudsIn = clouds->getVisitedCount();
    EXPECT_GT(zoomedIn, 0);
    EXPECT_LT(zoomedIn, 32 * 32 / 4);
    EXPECT_LT(cloudsIn, 42 * 42 / 4);
    map()->setScale(0.5f);
    map()->setPosition(eng::Point(0, 0));
    frame();
    EXPECT_GT(cells->getVisitedCount(), zoomedIn);
    // The window matches what the view area asks for, whatever the zoom.
    int i0, i1, j0, j1;
    cells->windowFor(map()->getViewArea(), i0, i1, j0, j1);
    EXPECT_EQ(cells->getVisitedCount(), (i1 - i0 + 1) * (j1 - j0 + 1));
    // A cloud the window leaves out lies beyond the view area.
    MineMapSprite* far = map()->getCloud(36, 36);
    ASSERT_NE(far, nullptr);
    EXPECT_FALSE(far->checkVisibleOnMap());
    EXPECT_LT(clouds->getWindow().getMaxX(), 41);
}

TEST_F(MineLayer, ACloudSwellsWhenTouchedAndGoesBackToDriftingAroundItsHome) {
    MineMapSprite* cloud = map()->getCloud(-5, 4);
    ASSERT_NE(cloud, nullptr);
    const eng::Point home = cloud->getStartPos();
    EXPECT_EQ(home, map()->logicToLocation(eng::Point(-4.5f, 4.5f)));
    cloud->onCloudTouch();
    for (int i = 0; i < 4; ++i) step(0.025f);
    EXPECT_NEAR(cloud->getScale(), 1.2f, 1e-4);
    cloud->onModelCancelTouch();
    for (int i = 0; i < 6; ++i) step(0.025f);
    EXPECT_NEAR(cloud->getScale(), 1.0f, 0.05f);
    // Each sway takes twice its random duration and ends at the home point.
    srand48(7);
    lrand48();
    lrand48();
    const float t2 = static_cast<float>(lrand48() / 2147483648.0 + 1);
    srand48(7);
    cloud->stopAllActions();
    cloud->setPosition(home);
    cloud->startAction();
    step(0.5f * t2);
    EXPECT_GT(cloud->getPosition().distance(home), 0.0f);
    step(1.5f * t2 - 0.001f);
    EXPECT_LT(cloud->getPosition().distance(home), 0.1f);
}

TEST_F(MineLayer, TheEntryTransitionCoversTheScreenFliesApartAndCyclesItsTips) {
    MineMapLoading* loading = MineMapLoading::getInstane();
    // 960 points wide with pieces of 0.4 x 240 = 96 points: 2 x (480 / 96 + 1) + 1 = 13 columns.
    EXPECT_FLOAT_EQ(loading->getPieceWidth(), 96);
    EXPECT_EQ(loading->getNumColumns(), 13);
    enter({"es"});
    ASSERT_TRUE(loading->getLoadingLayer()->isVisible());
    EXPECT_EQ(loading->getStartTime(), game->currentTime);
    frames(125);  // 3 s and a little
    const eng::Size v = eng::Director::getInstance()->getVisibleSize();
    for (int i = 0; i < loading->getNumColumns(); ++i)
        for (int j = 0; j < loading->getNumRows(); ++j) {
            const eng::Point p = loading->getPiece(i, j)->getPosition();
            const bool outside =
                p.x < -loading->getPieceWidth() / 2 || p.x > v.width + loading->getPieceWidth() / 2 ||
                p.y < -loading->getPieceHeight() / 2 || p.y > v.height + loading->getPieceHeight() / 2;
            EXPECT_TRUE(outside) << i << "," << j;
        }
    // The first tip comes 2 s after the entry, the next 20 s later, in turn.
    const int first = loading->getTipIndex();
    game->currentTime = loading->getStartTime() + 2;
    mine->updateTime(0.025f);
    EXPECT_EQ(loading->getTipIndex(), (first + 1) % 8);
    EXPECT_FLOAT_EQ(loading->getTipLabel()->getPositionX(), v.width / 2);
    game->currentTime = loading->getStartTime() + 22;
    mine->updateTime(0.025f);
    EXPECT_EQ(loading->getTipIndex(), (first + 2) % 8);
    // Leaving hides it; entering again starts the cycle from the new entry.
    game->visitMineMap(false);
    EXPECT_FALSE(loading->getLoadingLayer()->isVisible());
    game->visitMineMap(true);
    EXPECT_EQ(loading->getStartTime(), game->currentTime);
}

TEST_F(MineLayer, ATapDigsWhileADragPansAndPressingOneCellAndLiftingOnAnotherDoesNothing) {
    enter({"ssss", "sess", "ssss"});
    ASSERT_NE(mineInputHandler, nullptr);
    tapAt(screenOf(2, 1));
    EXPECT_EQ(record(2, 1)->getNumberRequired(), 2);
    // A finger that travels 41 points pans the map and digs nothing.
    const eng::Point start = screenOf(2, 1);
    const eng::Point before = map()->getPosition();
    touches()->touchesBegan({{1, start}});
    touches()->touchesMoved({{1, start - eng::Point(41, 0)}});
    touches()->touchesEnded({{1, start - eng::Point(41, 0)}});
    frame();
    EXPECT_TRUE(mineInputHandler->isDragging());
    EXPECT_EQ(record(2, 1)->getNumberRequired(), 2);
    EXPECT_NE(map()->getPosition(), before);
    // Pressed on one cell, lifted on another: neither is dug.
    const eng::Point a = screenOf(0, 1);
    const eng::Point b = screenOf(1, 2);
    touches()->touchesBegan({{1, a}});
    touches()->touchesMoved({{1, b}});
    touches()->touchesEnded({{1, b}});
    frame();
    EXPECT_EQ(record(0, 1)->getNumberRequired(), 3);
    EXPECT_EQ(record(1, 2)->getNumberRequired(), 3);
}

TEST_F(MineLayer, TouchesOnCoveredCellsAndTheBorderGrowCloudsAndTheLoadingScreenStopsThemAll) {
    enter({"ssm", "ess", "sss"});
    // A covered monster cannot be pressed: its cloud grows instead.
    touches()->touchesBegan({{1, screenOf(2, 2)}});
    EXPECT_EQ(mine->getCurForcusGrid(), nullptr);
    EXPECT_EQ(mine->getCurForcusCloud(), map()->getCloud(2, 2));
    touches()->touchesEnded({{1, screenOf(2, 2)}});
    frame();
    EXPECT_FALSE(guiMgr->monsterMineMap->isVisible());
    // Open floor neither digs nor grows a cloud.
    touches()->touchesBegan({{1, screenOf(0, 1)}});
    EXPECT_EQ(mine->getCurForcusCloud(), nullptr);
    EXPECT_EQ(mine->getCurForcusGrid(), nullptr);
    touches()->touchesEnded({{1, screenOf(0, 1)}});
    // Beyond the board within five cells a cloud grows; beyond that nothing reacts.
    touches()->touchesBegan({{1, screenOf(-2, 1)}});
    EXPECT_EQ(mine->getCurForcusCloud(), map()->getCloud(-2, 1));
    touches()->touchesEnded({{1, screenOf(-2, 1)}});
    touches()->touchesBegan({{1, screenOf(-7, 1)}});
    EXPECT_EQ(mine->getCurForcusCloud(), nullptr);
    touches()->touchesEnded({{1, screenOf(-7, 1)}});
    preloader.setVisible(true);
    tapAt(screenOf(1, 1));
    EXPECT_EQ(record(1, 1)->getNumberRequired(), 3);
    preloader.setVisible(false);
}

TEST_F(MineLayer, ATapOnAHungryMonsterOpensTheFeedScreen) {
    enter({"ems"});
    tapAt(screenOf(1, 0));
    ASSERT_TRUE(guiMgr->monsterMineMap->isVisible());
    EXPECT_EQ(guiMgr->monsterMineMap->getGrid(), cell(1, 0));
    EXPECT_EQ(cell(1, 0)->getMonsterAni()->getCurrentAnimationId(), "selected");
}

}  // namespace
