/*
 * Advances its members side by side with the same dt and ends once the last of them has ended. A
 * finished member is flagged, so it is neither advanced nor stopped again.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

namespace eng {

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : FiniteTimeAction(0) {
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        actions_.push_back(a);
        duration_ = std::max(duration_, a->getDuration());
    }
}

Spawn::~Spawn() {
    for (FiniteTimeAction* a : actions_) a->release();
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn(actions);
    s->autorelease();
    return s;
}

void Spawn::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    // Cleared on each start so that the action can run again; the flags match actions_ by index.
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) actions_[i]->stop();
    }
    FiniteTimeAction::stop();
}

double Spawn::advance(double dt) {
    elapsed_ += dt;
    bool all = true;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        double left = actions_[i]->advance(dt);
        // A member's advance can stop this spawn, so the target is checked before any other member
        // is touched.
        if (!target_) return -1;
        if (left >= 0) {
            finished_[i] = true;
            actions_[i]->stop();
        } else {
            all = false;
        }
    }
    if (!all) return -1;
    done_ = true;
    // With duration 1.0 and elapsed 1.25 the leftover is 0.25. The floor at 0 matters because a
    // negative result would tell the caller that the spawn is still running.
    return std::max(0.0, elapsed_ - duration_);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* a : actions_) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

}  // namespace eng
