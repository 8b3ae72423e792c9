/*
 * Turns a node at an even rate from its rotation at the start.
 */
#include "engine/action/RotateBy.h"

#include "engine/node/Node.h"

namespace eng {

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* a = new RotateBy(duration, degrees);
    a->autorelease();
    return a;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    // The angle is not wrapped here: from 300, a turn by 120 ends with 420.
    if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::reverse() const {
    return RotateBy::create(duration_, -delta_);
}

}  // namespace eng
