/*
 * Keeps a control's enabled, selected and highlighted flags and sends its control events to the
 * registered actions. The setters go through updateState, which folds the flags into one state and
 * calls needsLayout even when that state is unchanged. Event masks combine bits, and
 * sendActionsForControlEvents takes them apart from the lowest bit up.
 */
#include "engine/ui/Control.h"

#include "engine/director/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"

namespace eng {

Control::Control() {
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDefaultTouchPriority);
    setSwallowsTouches(true);
}

bool Control::init() {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setTouchEnabled(true);
    return true;
}

void Control::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

void Control::updateState() {
    // Disabled beats selected, which beats highlighted: a control that is both disabled and
    // selected reports StateDisabled.
    state_ = !enabled_      ? StateDisabled
             : selected_    ? StateSelected
             : highlighted_ ? StateHighlighted
                            : StateNormal;
    needsLayout();
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    updateState();
}

void Control::setSelected(bool selected) {
    selected_ = selected;
    updateState();
}

void Control::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    updateState();
}

void Control::addTargetWithActionForControlEvents(Ref* target, Handler action, unsigned events) {
    entries_.push_back({target, action, events});
}

// A null action matches all of the target's entries. Removing 32 from an entry for 33 leaves it
// registered for 1; an entry left with 0 is erased.
void Control::removeTargetWithActionForControlEvents(Ref* target, Handler action, unsigned events) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->target == target && (action == nullptr || it->action == action)) {
            it->events &= ~events;
            if (it->events == 0) {
                it = entries_.erase(it);
                continue;
            }
        }
        ++it;
    }
}

void Control::sendActionsForControlEvents(unsigned events) {
    // Kept alive through the actions, which may remove this control.
    retain();
    // A mask of 33 runs the actions for 1, then those for 32. The copy is taken per bit, so an
    // action added while 1 is handled already counts for 32.
    for (unsigned bit = 1; bit <= EventTouchCancel; bit <<= 1) {
        if (!(events & bit)) continue;
        // A copy: an action may register or remove others.
        std::vector<Entry> entries = entries_;
        for (const Entry& e : entries) {
            if ((e.events & bit) && e.target && e.action) (e.target->*e.action)(this, bit);
        }
    }
    release();
}

bool Control::isTouchInside(Touch* touch) const {
    Point p = touch->getLocation();
    if (getParent()) p = getParent()->convertToNodeSpace(p);
    return getBoundingBox().containsPoint(p);
}

bool Control::hasVisibleParents() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

Point Control::getTouchLocation(Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

}  // namespace eng
