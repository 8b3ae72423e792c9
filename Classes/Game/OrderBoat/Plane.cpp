/*
 * Runs the order plane's flight as a chain of phases. Arrival goes from doGetOrder through the
 * approach and landing run to the stand; departure goes from doPayOrder through the "start"
 * movement's event, the taxi and the climb. The legs shift the picture and the shadow while the
 * plane's own node stays where the flight began, so a new flight has to place the node and clear
 * the parts' offsets together. planeToDock and planeFromDock end the legs and read the phase to
 * choose the next step. The boat manager's call-now state is updated on landing and decides
 * whether a departed plane comes straight back.
 */
#include "Game/OrderBoat/Plane.h"

#include "Animation/FlashAnimationMgr.h"
#include "CSound.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/OrderBoat/Dock.h"
#include "Game/OrderBoat/GUIOrderBoatTable.h"
#include "Game/OrderBoat/OrderBoatMgr.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Gui/GUIMgr.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "engine/action/CallFunc.h"
#include "engine/action/Ease.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"

namespace {
// Null while there is no order manager, so callers test the result before using it.
OrderBoatMgr* boat() {
    return npcOrderMgr ? npcOrderMgr->getOrderBoatMgr() : nullptr;
}
}  // namespace

Plane::Plane() {
    shadow = ZSprite::create("game/shadow_plane.png");
    if (shadow) {
        shadow->setAnchorPoint(eng::Point(0.47f, 0.75f));
        addChild(shadow, -1);
    }
}

Plane::~Plane() = default;

// Turns a row of the fixed column into a map location; row 12, for instance, is tile (43, 12).
// Without a world or map layer it gives the default point.
eng::Point Plane::location(float row) {
    GameWorld* world = GameWorld::current();
    if (!world || !world->getMapLayer()) return eng::Point();
    return world->getMapLayer()->logicToLocation(eng::Point(kColumn, row));
}

void Plane::play(const char* movement) {
    if (animationMgr && getAnimation()) animationMgr->playA(getAnimation(), movement, -1);
}

// Puts picture and shadow back on the plane's node, dropping the offsets that earlier legs added.
void Plane::resetParts() {
    if (getAnimation()) getAnimation()->setPosition(eng::Point());
    if (shadow) shadow->setPosition(eng::Point());
}

// Without a picture the callback runs before this method returns, so callers must set the phase
// first. With the old phase still in place, planeToDock would take the same branch again and call
// itself without end.
void Plane::moveBoth(eng::ActionInterval* picture, eng::ActionInterval* ground,
                     void (Plane::*then)(eng::Node*, void*)) {
    if (QELAnimation* node = getAnimation()) {
        node->runAction(eng::Sequence::create(picture, eng::CallFunc::create(this, then, this)));
    } else {
        // Without a picture the flight still ends, at once.
        (this->*then)(this, this);
    }
    if (shadow) shadow->runAction(ground);
}

void Plane::initPos() {
    setPosNearDock();
    // Comes after setPosNearDock, which may play "stop" when it breaks off a flight; the idle
    // movement has to be the last one started.
    play(getArmatureName().c_str());
    setNpcTouchable(true);
}

void Plane::setPosNearDock() {
    const eng::Point stand(kColumn, kStandRow);
    setPosLogic(stand);
    setPosition(location(kStandRow));
    // The picture and shadow were moved by a flight: at the stand they are drawn in place, and a flight
    // still under way ends there rather than going on from the new place.
    if (isMoving()) {
        if (getAnimation()) getAnimation()->stopAllActions();
        if (shadow) shadow->stopAllActions();
        stopAllActions();
        play("stop");
        phase = kAtStand;
        setMovingState(kIdle);
    }
    resetParts();
}

// A tap counts only on a visible plane that is not in flight, so the board cannot be opened during
// a landing or departure.
bool Plane::isTouched(eng::Touch* touch) {
    if (!isVisible() || isMoving()) return false;
    return BaseNPC::isTouched(touch);
}

void Plane::doSelected(eng::Touch*) {
    GUIOrderBoatTable* board = guiMgr ? guiMgr->orderBoatTable : nullptr;
    if (!board) return;
    board->refresh();
    board->show();
}

void Plane::clean() {
    if (getAnimation()) getAnimation()->stopAllActions();
    if (shadow) shadow->stopAllActions();
    stopAllActions();
    stopActionByTag(kLegTag);
    setPosPathList({});
    setMovingState(kIdle);
    resetParts();
    BaseNPC::clean();
}

void Plane::updateMotion(float dt) {
    BaseNPC::updateMotion(dt);
}

// --- Flying in ---

void Plane::doGetOrder() {
    playMopvingGetOrder();
}

// Starts at row -10, raised by 300, and aims at row 6 on the ground: the first leg covers 16 rows
// and loses the whole altitude in 6.5 seconds.
void Plane::playMopvingGetOrder() {
    const eng::Point start = location(kApproachRow) + eng::Point(0, kAltitude);
    setPosition(start);
    resetParts();
    play("fly2");
    setVisible(true);
    phase = kApproaching;
    setMovingState(1);
    const eng::Point delta = location(kTouchdownRow) - start;
    moveBoth(eng::Ease::backIn(eng::MoveBy::create(6.5f, delta)),
             eng::Ease::backIn(eng::MoveBy::create(6.5f, delta)), &Plane::planeToDock);
}

// Called at the end of both arrival legs. The first call starts the run from row 6 to row 12, the
// second parks the plane and reports the landing; in other phases it does nothing.
void Plane::planeToDock(eng::Node*, void*) {
    if (phase == kApproaching) {
        stopAllActions();
        play("fly1");
        phase = kLandingRun;
        const eng::Point delta = location(kStandRow) - location(kTouchdownRow);
        moveBoth(eng::MoveBy::create(2.5f, delta), eng::MoveBy::create(2.5f, delta), &Plane::planeToDock);
        CSound::shared()->playEffectById("order_jet_arrived", false);
    } else if (phase == kLandingRun) {
        stopAllActions();
        play("stop");
        phase = kAtStand;
        setMovingState(kIdle);
        if (OrderBoatMgr* mgr = boat()) mgr->setCallNowState(OrderBoatMgr::kCallLanded);
    }
}

// --- Leaving ---

void Plane::doPayOrder() {
    // After an arrival the node is still at the approach start, with the parts shifted to the
    // stand. Moving the node to the stand and clearing those shifts together keeps the plane in
    // its place.
    setPosLogic(eng::Point(kColumn, kStandRow));
    setPosition(location(kStandRow));
    resetParts();
    setVisible(true);
    CSound::shared()->playEffectById("order_jet_leaving", false);
    playMovingPayOrder();
    phase = kStartingEngines;
    setMovingState(1);
    GameWorld* world = GameWorld::current();
    if (Dock* dock = world ? world->getDock() : nullptr) dock->visibleIconNotify(false);
}

void Plane::playMovingPayOrder() {
    play("start");
}

// The phase test lets the end of the engine start lead to the taxi once; a "start" event in
// another phase is ignored.
void Plane::onAnimationEvent(int, const char* name) {
    if (name && std::string(name) == "start" && phase == kStartingEngines) flyToPayOrder();
}

void Plane::flyToPayOrder() {
    phase = kTaxiingOut;
    stopAllActions();
    play("fly1");
    const eng::Point delta = location(kStandRow) - getPosition();
    moveBoth(eng::MoveBy::create(2.5f, delta), eng::MoveBy::create(2.5f, delta), &Plane::planeFromDock);
}

void Plane::planeFromDock(eng::Node*, void*) {
    if (phase == kTaxiingOut) {
        play("fly2");
        stopAllActions();
        const eng::Point up(0, kAltitude);
        // From row 12 to row 32 the picture also rises by 300. The shadow gets the same offset
        // without the rise, so it stays on the ground.
        const eng::Point delta = location(kDepartureRow) + up - location(kStandRow);
        phase = kClimbingAway;
        moveBoth(eng::Ease::exponentialIn(eng::MoveBy::create(3.5f, delta)),
                 eng::Ease::exponentialIn(eng::MoveBy::create(3.5f, delta - up)), &Plane::planeFromDock);
    } else if (phase == kClimbingAway) {
        play("idle1");
        stopAllActions();
        setVisible(false);
        setMovingState(kIdle);
        OrderBoatMgr* mgr = boat();
        // A boat paid for during the departure brings the plane straight back. Changing the state
        // afterwards uses up that call, so the next departure does not repeat it.
        if (mgr && mgr->getCallNowState() == OrderBoatMgr::kCallPaid) {
            doGetOrder();
            mgr->setCallNowState(OrderBoatMgr::kCallLanded);
        }
    }
}
