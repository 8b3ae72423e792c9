/*
 * Moves a node's two scale axes in a straight line from the values read at start to the end
 * values.
 */
#include "engine/action/ScaleTo.h"

#include "engine/node/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* a = new ScaleTo(duration, scaleX, scaleY);
    a->autorelease();
    return a;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // Start 1 and end 3 give 2 at t = 0.5; t is not clamped here.
    float x = startX_ + (endX_ - startX_) * t;
    float y = startY_ + (endY_ - startY_) * t;
    if (x == y) {
        target_->setScale(x);
    } else {
        target_->setScaleX(x);
        target_->setScaleY(y);
    }
}

}  // namespace eng
