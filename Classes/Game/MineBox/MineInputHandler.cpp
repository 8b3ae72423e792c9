/*
 * Turns raw touches into taps on mine cells, highlights on clouds, or pans of the mine layer. The
 * start of a touch gives the focus to a cell or a cloud, a move past the threshold takes it away
 * and starts a drag, and the end selects the cell if it still has the focus and lies under the
 * finger. The focus itself is stored in MineMapWorld, while the start point and the drag flag live
 * here.
 */
#include "Game/MineBox/MineInputHandler.h"

#include <cmath>

#include "CSound.h"
#include "Game.h"
#include "Game/Context/ContextMgr.h"
#include "Game/MineBox/GridContainer.h"
#include "Game/MineBox/GuiMonsterMineMap.h"
#include "Game/MineBox/MineGridItem.h"
#include "Game/MineBox/MineMap.h"
#include "Game/MineBox/MineMapSprite.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Gui/GUIMgr.h"
#include "Preloader.h"
#include "Utility/ScreenUtils.h"
#include "engine/director/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/touch/TouchSet.h"

MineInputHandler* mineInputHandler = nullptr;

namespace {

MineMapWorld* world() {
    return game ? game->mineMapWorld : nullptr;
}

MineMap* mineLayer() {
    MineMapWorld* w = world();
    return w ? w->getMineMap() : nullptr;
}

// The mine takes touches only while it is shown and nothing is loading.
bool active() {
    // The touch handlers test this before they use mineLayer() without a null check.
    MineMap* map = mineLayer();
    return map && map->isVisible() && !preloader.isVisible();
}

void hideContexts() {
    if (guiMgr && guiMgr->contextMgr) guiMgr->contextMgr->hideAll();
}

}  // namespace

void MineInputHandler::onEnter() {
    eng::Layer::onEnter();
    if (eng::TouchDispatcher* dispatcher = eng::Director::getInstance()->getTouchDispatcher())
        dispatcher->addStandardDelegate(this, 0);
}

void MineInputHandler::onExit() {
    if (eng::TouchDispatcher* dispatcher = eng::Director::getInstance()->getTouchDispatcher())
        dispatcher->removeStandardDelegate(this);
    eng::Layer::onExit();
}

bool MineInputHandler::cellOf(eng::Touch* touch, int& x, int& y) const {
    MineMap* map = mineLayer();
    if (!touch || !map) return false;
    // The visible origin is subtracted because the map counts screen points from the corner of the
    // visible area.
    const eng::Point screen = touch->getLocation() - eng::Director::getInstance()->getVisibleOrigin();
    // The result is already floored, so the casts are exact and a touch just left of the board
    // gives column -1, not 0.
    const eng::Point cell = map->screenToLogic(screen);
    x = static_cast<int>(cell.x);
    y = static_cast<int>(cell.y);
    return true;
}

GridContainer* MineInputHandler::getGridByTouch(eng::Touch* touch) const {
    MineMapWorld* w = world();
    int x = 0, y = 0;
    // The coordinates can lie outside the board, so they are checked before the grid is asked.
    if (!w || !cellOf(touch, x, y) || !w->isInBoard(x, y)) return nullptr;
    return w->getGridAt(x, y);
}

MineMapSprite* MineInputHandler::getCloudByTouch(eng::Touch* touch) const {
    MineMapWorld* w = world();
    MineMap* map = mineLayer();
    int x = 0, y = 0;
    if (!w || !map || !cellOf(touch, x, y) || !w->inMapCloud(x, y)) return nullptr;
    return map->getCloud(x, y);
}

void MineInputHandler::onObjectTouch(GridContainer* cell, eng::Touch* touch) {
    if (cell) cell->onModelTouch(touch);
}

// A monster that still wants food opens the feeding screen, unless its cell is hidden, in which
// case the tap just closes the context menus. Other cells handle the selection themselves. In both
// cases the touch state is cancelled last.
void MineInputHandler::onObjectSelected(GridContainer* cell, eng::Touch* touch) {
    if (!cell) return;
    const MineGridItem* record = cell->getGridItem();
    if (record && record->isMonster() && record->getNumberRequired() != 0) {
        hideContexts();
        if (!cell->isHide()) {
            CSound::shared()->playEffectById("mine_map_click_monster", false);
            if (guiMgr && guiMgr->monsterMineMap) guiMgr->monsterMineMap->showWithMonster(cell);
            cell->touchMonster();
        }
    } else {
        cell->onModelSelected(touch);
    }
    cell->onModelCancelTouch(touch);
}

void MineInputHandler::ccTouchesBegan(eng::TouchSet* set, eng::Event* event) {
    MineMapWorld* w = world();
    eng::Touch* touch = set ? set->anyObject() : nullptr;
    if (!w || !touch || !active()) return;
    touchBeganPos = touch->getLocation();
    // The end of a touch leaves the focus set, so whatever the previous touch focused is released
    // here before a new focus is chosen.
    if (GridContainer* focus = w->getCurForcusGrid()) {
        focus->unSelected();
        focus->onModelCancelTouch(touch);
        w->setCurForcusGrid(nullptr);
    }
    if (MineMapSprite* cloud = w->getCurForcusCloud()) {
        cloud->onModelCancelTouch();
        w->setCurForcusCloud(nullptr);
    }
    dragging = false;
    GridContainer* cell = getGridByTouch(touch);
    if (cell && cell->canTouch()) {
        w->setCurForcusGrid(cell);
        hideContexts();
        onObjectTouch(cell, touch);
    } else {
        hideContexts();
        // A cloud is looked for where there is no cell or the cell is hidden; an uncovered cell
        // that refuses touches gets no focus, and neither does a cloud above it.
        if (!cell || cell->isHide()) {
            if (MineMapSprite* cloud = getCloudByTouch(touch)) {
                w->setCurForcusCloud(cloud);
                cloud->onCloudTouch();
            }
        }
    }
    // Forwarded even though this may turn out to be a tap, because the layer needs the start of
    // the touch if it becomes a drag.
    mineLayer()->ccTouchesBegan(set, event);
}

void MineInputHandler::ccTouchesMoved(eng::TouchSet* set, eng::Event* event) {
    MineMapWorld* w = world();
    eng::Touch* touch = set ? set->anyObject() : nullptr;
    if (!w || !touch || !active()) return;
    // Once set, the flag holds until the next touch begins, so a finger that returns to its start
    // does not become a tap again. At a default scale of 2 the touch must travel more than 80.
    if (!dragging && std::fabs(touch->getLocation().distance(touchBeganPos)) >
                         kDragThreshold * ScreenUtils::defaultScale())
        dragging = true;
    if (!dragging) return;
    mineLayer()->ccTouchesMoved(set, event);
    // Dropping the focus here is what keeps the end of a drag from selecting the cell where it
    // began.
    if (GridContainer* focus = w->getCurForcusGrid()) {
        focus->onModelCancelTouch(touch);
        w->setCurForcusGrid(nullptr);
    }
    if (MineMapSprite* cloud = w->getCurForcusCloud()) {
        cloud->onModelCancelTouch();
        w->setCurForcusCloud(nullptr);
    }
}

void MineInputHandler::ccTouchesEnded(eng::TouchSet* set, eng::Event* event) {
    MineMapWorld* w = world();
    eng::Touch* touch = set ? set->anyObject() : nullptr;
    if (!w || !touch || !active()) return;
    w->removeEffect();
    mineLayer()->ccTouchesEnded(set, event);
    GridContainer* focus = w->getCurForcusGrid();
    // The pressed look is undone before the drag test, so it goes away however the touch ends.
    if (focus) focus->onModelCancelTouch(touch);
    if (MineMapSprite* cloud = w->getCurForcusCloud()) cloud->onModelCancelTouch();
    if (dragging) return;
    GridContainer* cell = getGridByTouch(touch);
    // Lifting the finger over another cell is no tap: the cell that had the focus is unselected,
    // and the one under the finger gets nothing.
    if (cell && cell == focus) {
        onObjectSelected(cell, touch);
    } else if (focus) {
        focus->unSelected();
        focus->onModelCancelTouch(touch);
    }
}
