/*
 * Flies a map object by its frame clock instead of by actions: a timer picks a new target and a
 * unit direction, and the frames between move along that direction. The direction is not corrected
 * on the way, so the butterfly can pass its target before the next aim.
 */
#include "Game/Deco/ButterflyModel.h"

#include <cmath>

#include "Animation/FlashAnimationMgr.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/Utility.h"

ButterflyModel::ButterflyModel(int, const std::string&) {
    Model::init(modelCode(ModelKind::Butterfly), "butterfly_model");
    QELAnimation* node = animationMgr ? animationMgr->createAnimationA("butterfly_1", false) : nullptr;
    if (!node) return;
    node->setAnimationListener(this);
    node->setListenerLoaded(this);
    animationMgr->playA(node, "2", -1);
    addChild(node);
    setAnimation(node);
}

ButterflyModel::~ButterflyModel() {
    if (QELAnimation* node = getAnimation()) {
        // The animation holds this object as its listener, so both links are cut before the object
        // goes away.
        node->setAnimationListener(nullptr);
        node->setListenerLoaded(nullptr);
    }
}

void ButterflyModel::updateTime(float dt) {
    Model::updateTime(dt);
    // The timer starts full, so the first update aims; a frame that aims does not move.
    timeCount += dt;
    if (timeCount >= kReaimSeconds) {
        timeCount = 0;
        playFree();
        return;
    }
    setPosition(getPosition() + dirFly * (dt * kSpeed));
}

void ButterflyModel::playFlying() {
    const int a = utility ? utility->randomBetween(-2, 2) : -2;
    const int b = utility ? utility->randomBetween(-2, 2) : -2;
    posTarget = eng::Point(static_cast<float>(a), static_cast<float>(b));
    const eng::Point towards = posTarget - getPosition();
    const float length = std::hypot(towards.x, towards.y);
    // Already standing on the target, there is no direction to normalise; a zero vector avoids
    // dividing by 0 and rests until the next aim.
    dirFly = length > 0 ? eng::Point(towards.x / length, towards.y / length) : eng::Point(0, 0);
}
