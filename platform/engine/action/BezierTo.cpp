/*
 * Moves a node along a cubic curve, worked out afresh from the stored start position at every
 * update.
 */
#include "engine/action/BezierTo.h"

#include "engine/node/Node.h"

namespace eng {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* a = new BezierTo(duration, config);
    a->autorelease();
    return a;
}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierTo::update(float t) {
    if (!target_) return;
    float u = 1 - t;
    // At t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8.
    Point p = start_ * (u * u * u) + config_.controlPoint1 * (3 * u * u * t) +
              config_.controlPoint2 * (3 * u * t * t) + config_.endPosition * (t * t * t);
    target_->setPosition(p);
}

}  // namespace eng
