/*
 * Keeps a list of running actions per node and steps them from update(). Removal has two stages:
 * kill() stops an action and marks its slot dead, and sweep() later erases dead slots and empty
 * elements and gives back their references. While update() runs, sweep() returns at once, so the
 * lists can grow but not shrink under its loops; update() sweeps when it is through. Each slot
 * holds one reference to its action, each element one to its node.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/node/Node.h"

namespace eng {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* element = find(target);
    if (element) {
        for (const Slot& s : element->actions) {
            // A dead slot does not count, so an action stopped earlier in this tick can be added
            // again before the sweep.
            if (s.action == action && !s.dead) {
                ENG_ASSERT(false, "action is already running");
                return;
            }
        }
    } else {
        auto owned = std::make_unique<Element>();
        owned->target = target;
        // The argument matters only when the element is created; a node that already has one keeps
        // its current pause state.
        owned->paused = paused;
        target->retain();
        element = owned.get();
        index_[target] = element;
        elements_.push_back(std::move(owned));
    }
    action->retain();
    element->actions.push_back({action, Director::getInstance()->getStepIndex(), false});
    action->startWithTarget(target);
}

void ActionManager::kill(Slot& slot) {
    if (slot.dead) return;
    // Marked before stop(), so a removal that comes back here from inside stop() finds the slot
    // dead and returns.
    slot.dead = true;
    slot.action->stop();
    needsSweep_ = true;
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    if (Element* e = find(action->getOriginalTarget())) {
        for (Slot& s : e->actions) {
            if (s.action == action) kill(s);
        }
    }
    sweep();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Element* e = find(target)) {
        for (Slot& s : e->actions) {
            if (!s.dead && s.action->getTag() == tag) {
                kill(s);
                break;
            }
        }
    }
    sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (Element* e = find(target)) {
        for (Slot& s : e->actions) kill(s);
    }
    sweep();
}

void ActionManager::removeAllActions() {
    for (auto& e : elements_) {
        for (Slot& s : e->actions) kill(s);
    }
    sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Element* e = find(target)) {
        for (const Slot& s : e->actions) {
            if (!s.dead && s.action->getTag() == tag) return s.action;
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return getActions(target).size();
}

// The returned pointers carry no extra reference, so a later removal may free the actions behind
// them.
std::vector<Action*> ActionManager::getActions(const Node* target) const {
    std::vector<Action*> out;
    if (Element* e = find(target)) {
        for (const Slot& s : e->actions) {
            if (!s.dead) out.push_back(s.action);
        }
    }
    return out;
}

size_t ActionManager::getTotalActionCount() const {
    size_t n = 0;
    for (const auto& e : elements_) {
        for (const Slot& s : e->actions) n += s.dead ? 0 : 1;
    }
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    // A node without an element has nowhere to keep the flag, so the call has no effect on it.
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

void ActionManager::sweep() {
    if (ticking_ || !needsSweep_) return;
    // Cleared before the releases below, so that a kill they cause can ask for a sweep of its own.
    needsSweep_ = false;
    std::vector<Action*> released;
    std::vector<Node*> releasedTargets;
    for (auto& e : elements_) {
        auto& list = e->actions;
        for (const Slot& s : list) {
            if (s.dead) released.push_back(s.action);
        }
        list.erase(std::remove_if(list.begin(), list.end(), [](const Slot& s) { return s.dead; }),
                   list.end());
    }
    for (auto it = elements_.begin(); it != elements_.end();) {
        if ((*it)->actions.empty()) {
            // The node pointer is needed for both the index and the release list, so it is read
            // before erase() destroys the element.
            index_.erase((*it)->target);
            releasedTargets.push_back((*it)->target);
            it = elements_.erase(it);
        } else {
            ++it;
        }
    }
    // Releasing may destroy nodes whose clean-up comes back here; the lists are consistent by now.
    for (Action* a : released) a->release();
    for (Node* n : releasedTargets) n->release();
}

void ActionManager::update(float dt) {
    const unsigned long step = Director::getInstance()->getStepIndex();
    ticking_ = true;
    const size_t elementCount = elements_.size();
    // Elements created during the tick lie past the count taken above. The vector holds pointers,
    // so e stays valid when it grows.
    for (size_t i = 0; i < elementCount && i < elements_.size(); ++i) {
        Element* e = elements_[i].get();
        if (e->paused) continue;
        // The size is read anew each round: actions added to this node by a callback are reached
        // too, but their step number makes the loop pass over them.
        for (size_t j = 0; j < e->actions.size(); ++j) {
            Slot slot = e->actions[j];
            if (slot.dead || slot.addedAtStep == step) continue;
            Action* action = slot.action;
            action->retain();
            action->step(dt);
            // The list may have grown (reallocated) inside the step; look the slot up again.
            Slot& now = e->actions[j];
            if (!now.dead && action->isDone()) kill(now);
            action->release();
            // A callback may pause the node in mid-tick; its remaining actions then wait until it
            // is resumed.
            if (e->paused) break;
        }
    }
    ticking_ = false;
    sweep();
}

}  // namespace eng
