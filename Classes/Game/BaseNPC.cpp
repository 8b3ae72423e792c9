/*
 * Walks a character along a list of points, one action sequence per leg. walk starts the first leg
 * through motionByDes, whose closing callback moveToDes steps to the next point or finishes the
 * path. The direction worked out for each leg also selects the animation name. The path, startPos
 * and velocity must be set before walking begins.
 */
#include "Game/BaseNPC.h"

#include <utility>

#include "Animation/FlashAnimationMgr.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"

bool BaseNPC::init(std::string name) {
    Model::init(modelCode(ModelKind::Character), name);
    // Without an armature init still succeeds, and the later play calls are skipped.
    QELAnimation* armature = animationMgr ? animationMgr->createAnimationA(name, false) : nullptr;
    if (armature) {
        addChild(armature);
        armature->setAnimationListener(this);
        setAnimation(armature);
    }
    setImageAnchor(eng::Point(0, 0));
    movingState = kIdle;
    direction = 0;
    setVisible(false);
    idle();
    return true;
}

void BaseNPC::setPosPathList(std::vector<eng::Point> value) {
    path = std::move(value);
}

void BaseNPC::setDirection(Direction value) {
    direction = value;
    doAfterSetDirection();
}

void BaseNPC::walk() {
    // Written directly, so doAfterSetDirection runs only once the first leg sets its heading.
    direction = 0;
    pathIndex = 0;
    if (!path.empty()) motionByDes(path[0]);
}

void BaseNPC::idle() {
    if (animationMgr && getAnimation()) animationMgr->playA(getAnimation(), getArmatureName(), -1);
}

void BaseNPC::play() {
    if (movingState == 1 || movingState == 2) {
        walk();
    } else if (movingState == kIdle) {
        idle();
    }
}

BaseNPC::Direction BaseNPC::getDirectionMoving(const eng::Point& p) const {
    const eng::Point& c = getPosition();
    // Diagonals give 1 to 4 and straight moves 5 to 8: from (0, 0), the point (3, -2) gives 4 and
    // (3, 0) gives 8. A target at the current position keeps the old direction.
    if (p.x != c.x && p.y != c.y) {
        if (p.x > c.x) return p.y > c.y ? 1 : 4;
        return p.y > c.y ? 3 : 2;
    }
    if (p.x == c.x && p.y != c.y) return p.y > c.y ? 5 : 7;
    if (p.y == c.y && p.x != c.x) return p.x > c.x ? 8 : 6;
    return direction;
}

void BaseNPC::motionByDes(const eng::Point& target) {
    // Set before playing, because getArmatureName reads the direction.
    setDirection(getDirectionMoving(target));
    if (animationMgr && getAnimation()) animationMgr->playA(getAnimation(), getArmatureName(), -1);
    // Constant speed: 100 units at velocity 50 take 2 seconds. The length is measured from
    // startPos, so that must match the real position.
    const float duration = startPos.distance(target) / velocity;
    std::vector<eng::FiniteTimeAction*> steps;
    if (delay > 0) steps.push_back(eng::DelayTime::create(delay));
    steps.push_back(eng::MoveTo::create(duration, target));
    steps.push_back(eng::CallFunc::create(this, &BaseNPC::moveToDes, this));
    eng::Action* leg = eng::Sequence::create(steps);
    leg->setTag(kLegTag);
    runAction(leg);
}

void BaseNPC::moveToDes(eng::Node* node, void* data) {
    auto* character = static_cast<BaseNPC*>(data);
    if (!node || !character) return;
    ++pathIndex;
    startPos = character->getPosition();
    // The delay applies to the first leg only.
    delay = 0;
    if (pathIndex >= static_cast<int>(path.size())) {
        doneMoveToDes();
    } else {
        motionByDes(path[pathIndex]);
    }
}

void BaseNPC::doneMoveToDes() {
    // Must come before play, which would otherwise start the path again.
    movingState = kIdle;
    play();
    pathIndex = 0;
}

std::string BaseNPC::getArmatureName() {
    // State 2 walks as well but keeps this one animation whatever the direction.
    if (movingState != 1) return "Oto1_2";
    switch (direction) {
        case 2:
            return "Oto2";
        case 3:
        case 4:
            return "Oto2_2";
        default:
            return "Oto1_2";
    }
}

void BaseNPC::updateMotion(float) {
    updateVertexZ();
}

bool BaseNPC::isTouched(eng::Touch* touch) {
    return npcTouchable && isTouchOn(getAnimation(), touch);
}

std::string BaseNPC::getNameIdNpcFromId(int id) {
    // Ids outside 1 to 5 fall back to the first name: 3 gives Npc_3, 9 gives Npc_1.
    if (id < 1 || id > 5) return "Npc_1";
    return "Npc_" + std::to_string(id);
}
