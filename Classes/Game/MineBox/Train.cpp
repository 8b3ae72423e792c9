/*
 * Runs a train in and out of its gate by moving the picture and shadow inside the node, not the
 * node itself. doGetOrder() puts the node at the start row and runs one leg, which ends in
 * planeToDock(). doPayOrder() puts it at the gate and runs two legs, both ending in
 * planeFromDock(), where motionStep tells which one finished. The mine world's call state then
 * decides whether the departed train arrives again.
 */
#include "Game/MineBox/Train.h"

#include "Animation/FlashAnimationMgr.h"
#include "CSound.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/MineBox/TrainGate.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "engine/action/CallFunc.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"

namespace {
constexpr int kTrainDepth = -890000;

MineMapWorld* mineWorld() {
    return game ? game->mineMapWorld : nullptr;
}
}  // namespace

Train::Train() {
    shadow = ZSprite::create("game/shadow_plane.png");
    if (shadow) {
        shadow->setAnchorPoint(eng::Point(0.47f, 0.75f));
        addChild(shadow, -1);
        shadow->setVisible(false);
    }
    setArea(eng::Size(3, 9));
    if (GameWorld* world = GameWorld::current())
        world->addObjToMapTitle(getArea(), eng::Point(kColumn, kGateRow), false, GameWorld::kOwnOrigin);
}

Train::~Train() = default;

eng::Point Train::location(float row) {
    GameWorld* world = GameWorld::current();
    // With no world or map layer every row gives the origin, so the shift between two rows is
    // zero, yet a leg still lasts its full time and calls back.
    if (!world || !world->getMapLayer()) return eng::Point();
    return world->getMapLayer()->logicToLocation(eng::Point(kColumn, row));
}

void Train::play(const char* movement) {
    if (animationMgr && getAnimation()) animationMgr->playA(getAnimation(), movement, -1);
}

void Train::resetParts() {
    // Undoes the offset a finished leg leaves on the picture and shadow; without this the next leg
    // would start from where the last one ended.
    if (getAnimation()) getAnimation()->setPosition(eng::Point());
    if (shadow) shadow->setPosition(eng::Point());
}

void Train::updateVertexZ() {
    setZOrder(kTrainDepth);
}

void Train::initPos() {
    setPostionFromLogicPos(eng::Point(kColumn, kGateRow));
    setArea(eng::Size(3, 9));
    play(getArmatureName().c_str());
    setNpcTouchable(true);
}

void Train::setPosNearDock() {
    setPostionFromLogicPos(eng::Point(kColumn, kGateRow));
}

bool Train::isTouched(eng::Touch* touch) {
    if (!isVisible() || isMoving()) return false;
    return BaseNPC::isTouched(touch);
}

void Train::doSelected(eng::Touch*) {
    if (effMgr && effMgr->platEffComingSoonSea(this)) return;
    if (Game::isMyFarm() && game) game->visitMineMap(true);
}

void Train::clean() {
    // The legs run on the picture and shadow, so stopping only the train's own actions would let a
    // pending callback fire after the clean.
    if (getAnimation()) getAnimation()->stopAllActions();
    if (shadow) shadow->stopAllActions();
    stopAllActions();
    stopActionByTag(kLegTag);
    setDelay(0);
    setPosPathList({});
    setMovingState(kIdle);
    resetParts();
    BaseNPC::clean();
}

void Train::updateMotion(float dt) {
    BaseNPC::updateMotion(dt);
}

// The same move on the picture and its shadow; the picture's calls back when it ends.
void Train::moveBoth(const eng::Point& shift, const eng::Point& shadowShift, float seconds,
                     void (Train::*then)(eng::Node*, void*)) {
    if (QELAnimation* node = getAnimation()) {
        node->runAction(eng::Sequence::create(eng::MoveBy::create(seconds, shift),
                                              eng::CallFunc::create(this, then, this)));
    } else {
        // Without a picture the run still ends, at once.
        (this->*then)(this, this);
    }
    if (shadow) shadow->runAction(eng::MoveBy::create(seconds, shadowShift));
}

// --- Arriving ---

void Train::doGetOrder() {
    playMopvingGetOrder();
    setMovingState(1);
}

void Train::playMopvingGetOrder() {
    const eng::Point start = location(kStartRow);
    // From row -18 to row 6 the picture covers 24 rows in 6.5 seconds. The node stays at row -18,
    // which is why doPayOrder() places the node at the gate and zeroes the offsets again.
    const eng::Point shift = location(kGateRow) - start;
    setPosition(start);
    resetParts();
    motionStep = kArriving;
    play("run_goods");
    setVisible(true);
    moveBoth(shift, shift, 6.5f, &Train::planeToDock);
}

void Train::planeToDock(eng::Node* node, void*) {
    if (!node) return;
    stopAllActions();
    play("run_goods");
    motionStep = kAtGate;
    setMovingState(kIdle);
    if (MineMapWorld* mine = mineWorld()) mine->setCallNowState(MineMapWorld::kCallArrived);
    CSound::shared()->playEffectById("order_jet_arrived", false);
}

// --- Leaving ---

void Train::doPayOrder() {
    setPostionFromLogicPos(eng::Point(kColumn, kGateRow));
    resetParts();
    setVisible(true);
    CSound::shared()->playEffectById("mine_map_train_leave", false);
    playMovingPayOrder();
    setMovingState(1);
    GameWorld* world = GameWorld::current();
    if (TrainGate* gate = world ? world->getTrainGate() : nullptr) gate->visibleIconNotify(false);
}

void Train::playMovingPayOrder() {
    play("run_gold");
    flyToPayOrder();
}

void Train::flyToPayOrder() {
    motionStep = kLeavingFirst;
    stopAllActions();
    play("stop_gold");
    // Measured from where the node stands: 2 rows, from 6 to 8, when doPayOrder() has just placed
    // it at the gate.
    const eng::Point shift = location(kFirstLegRow) - getPosition();
    moveBoth(shift, shift, 2.5f, &Train::planeFromDock);
}

void Train::planeFromDock(eng::Node* node, void*) {
    if (!node) return;
    if (motionStep == kLeavingFirst) {
        play("run_gold");
        // Measured from the gate row, 21 - 6 = 15 rows, and added to the first leg's offset, since
        // the parts are not reset in between.
        const eng::Point shift = location(kSecondLegRow) - location(kGateRow);
        stopAllActions();
        // Must change before the move starts: without a picture moveBoth() calls back at once, and
        // a step still at kLeavingFirst would start this leg again without end.
        motionStep = kLeavingSecond;
        moveBoth(shift, eng::Point(shift.x, shift.y - 300), 3.5f, &Train::planeFromDock);
    } else if (motionStep == kLeavingSecond) {
        play("run_gold");
        stopAllActions();
        setVisible(false);
        setMovingState(kIdle);
        MineMapWorld* mine = mineWorld();
        // A map already called for ruby brings the train straight back. Idle is set before this
        // because doGetOrder() marks the train as moving, and leaving kCallPaid keeps the next
        // departure from repeating the return.
        if (mine && mine->getCallNowState() == MineMapWorld::kCallPaid) {
            doGetOrder();
            mine->setCallNowState(MineMapWorld::kCallArrived);
        }
    }
}
