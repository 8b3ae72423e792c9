/*
 * Plays an inner action round by round, stopping and restarting it in between so that it reads new
 * start values.
 */
#include "engine/action/Repeat.h"

namespace eng {

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : FiniteTimeAction(action->getDuration() * static_cast<float>(times)), inner_(action), times_(times) {
    inner_->retain();
}

Repeat::~Repeat() {
    inner_->release();
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    auto* r = new Repeat(action, times);
    r->autorelease();
    return r;
}

void Repeat::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    count_ = 0;
    // With zero times the inner action is never started, and the first advance() ends at once.
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last round the inner action has already been stopped by advance().
    if (count_ < times_) inner_->stop();
    FiniteTimeAction::stop();
}

double Repeat::advance(double dt) {
    double remaining = dt;
    while (count_ < times_) {
        double left = inner_->advance(remaining);
        // A callback in the inner action may have stopped this one, which leaves no target to
        // restart on.
        if (!target_) return -1;
        if (left < 0) return -1;
        inner_->stop();
        if (++count_ == times_) break;
        inner_->startWithTarget(target_);
        remaining = left;
    }
    done_ = true;
    return remaining;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

}  // namespace eng
