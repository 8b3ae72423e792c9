/*
 * Turns stored factors into an absolute end scale at start time, then leaves the interpolation to
 * ScaleTo.
 */
#include "engine/action/ScaleBy.h"

#include "engine/node/Node.h"

namespace eng {

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* a = new ScaleBy(duration, factorX, factorY);
    a->autorelease();
    return a;
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start scale that the base call has just read: start 2 with factor 3 ends at 6.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

ScaleBy* ScaleBy::reverse() const {
    return ScaleBy::create(duration_, factorX_ != 0 ? 1 / factorX_ : 0, factorY_ != 0 ? 1 / factorY_ : 0);
}

}  // namespace eng
