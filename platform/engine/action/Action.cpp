/*
 * Holds the default start and stop steps of actions, and the done flag that ends stepping for
 * timed ones.
 */
#include "engine/action/Action.h"

#include "engine/base/Log.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() {
    // originalTarget_ stays set, so the manager can still look up the action's list after a stop.
    target_ = nullptr;
}

Action* Action::reverse() const {
    ENG_ASSERT(false, "this action has no reverse");
    return nullptr;
}

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void FiniteTimeAction::step(float dt) {
    if (!done_) advance(dt);
}

FiniteTimeAction* FiniteTimeAction::reverse() const {
    ENG_ASSERT(false, "this action has no reverse");
    return nullptr;
}

}  // namespace eng
