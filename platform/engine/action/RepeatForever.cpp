/*
 * Loops an inner action by restarting it whenever a round ends; only stop() breaks the loop, since
 * isDone() keeps the base answer of false.
 */
#include "engine/action/RepeatForever.h"

namespace eng {

RepeatForever::RepeatForever(FiniteTimeAction* action) : inner_(action) {
    inner_->retain();
}

RepeatForever::~RepeatForever() {
    inner_->release();
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) return nullptr;
    auto* r = new RepeatForever(action);
    r->autorelease();
    return r;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    double remaining = dt;
    while (target_) {
        double left = inner_->advance(remaining);
        // Either a callback stopped the loop or the current round is still running.
        if (!target_ || left < 0) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        // A round without length, or no time left: the next round continues next tick.
        if (inner_->getDuration() <= 0 || left <= 0) return;
        // With interval rounds of 0.5, a dt of 1.25 finishes two rounds and puts 0.25 into the
        // third.
        remaining = left;
    }
}

RepeatForever* RepeatForever::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r) : nullptr;
}

}  // namespace eng
