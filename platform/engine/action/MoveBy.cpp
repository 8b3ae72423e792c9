/*
 * Shifts a node in a straight line from its starting position.
 */
#include "engine/action/MoveBy.h"

#include "engine/node/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Point& delta) {
    auto* a = new MoveBy(duration, delta);
    a->autorelease();
    return a;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    // Based on the stored start, so rounding does not build up and position changes made elsewhere
    // are overwritten.
    if (target_) target_->setPosition(start_ + delta_ * t);
}

MoveBy* MoveBy::reverse() const {
    return MoveBy::create(duration_, -delta_);
}

}  // namespace eng
