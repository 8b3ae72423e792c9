/*
 * Turns elapsed time into progress for update(), and reports the unused time so that repeats can
 * carry it on.
 */
#include "engine/action/ActionInterval.h"

#include <algorithm>

#include "engine/base/FrameTime.h"

namespace eng {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

double ActionInterval::advance(double dt) {
    elapsed_ += dt;
    if (reachedDuration(elapsed_, duration_)) {
        done_ = true;
        update(1.0f);
        // With a duration of 1 and 1.25 elapsed, 0.25 is handed back.
        return std::max(0.0, elapsed_ - duration_);
    }
    update(static_cast<float>(elapsed_ / duration_));
    return -1;
}

double ActionInstant::advance(double dt) {
    done_ = true;
    execute();
    return dt;
}

}  // namespace eng
