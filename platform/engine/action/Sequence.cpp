/*
 * Runs its members in order, handing each one the time the previous one left unused. A negative
 * result from advance means the action needs more time; otherwise it is the unspent seconds.
 * Members are retained at construction and released in the destructor.
 */
#include "engine/action/Sequence.h"

namespace eng {

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : FiniteTimeAction(0) {
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        actions_.push_back(a);
        duration_ += a->getDuration();
    }
}

Sequence::~Sequence() {
    for (FiniteTimeAction* a : actions_) a->release();
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence(actions);
    s->autorelease();
    return s;
}

void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Members that have ended were already stopped in advance, so only a started, unfinished one
    // is left to stop.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    FiniteTimeAction::stop();
}

double Sequence::advance(double dt) {
    double remaining = dt;
    // With members of 0.2 s and 0.5 s, a first tick of 0.3 s ends one, gives 0.1 s to the other
    // and returns -1.
    while (current_ < actions_.size()) {
        FiniteTimeAction* member = actions_[current_];
        if (!currentStarted_) {
            member->startWithTarget(target_);
            currentStarted_ = true;
        }
        double left = member->advance(remaining);
        if (!target_) return -1;  // a callback stopped this sequence
        if (left < 0) return -1;
        member->stop();
        ++current_;
        currentStarted_ = false;
        remaining = left;
    }
    // An empty sequence gets here at once and returns the whole dt.
    done_ = true;
    return remaining;
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        // One member without a reverse leaves the whole sequence without one.
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

}  // namespace eng
