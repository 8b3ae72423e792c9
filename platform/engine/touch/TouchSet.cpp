/*
 * Keeps a list of touches without duplicates, holding one reference to each from addObject until
 * its removal or the set's destruction.
 */
#include "engine/touch/TouchSet.h"

#include <algorithm>

#include "engine/touch/Touch.h"

namespace eng {

TouchSet::~TouchSet() {
    removeAllObjects();
}

TouchSet* TouchSet::create() {
    auto* set = new TouchSet();
    set->autorelease();
    return set;
}

void TouchSet::addObject(Touch* touch) {
    if (!touch || containsObject(touch)) return;
    touch->retain();
    touches_.push_back(touch);
}

void TouchSet::removeObject(Touch* touch) {
    auto it = std::find(touches_.begin(), touches_.end(), touch);
    if (it == touches_.end()) return;
    touches_.erase(it);
    touch->release();
}

void TouchSet::removeAllObjects() {
    std::vector<Touch*> old;
    // The list is swapped out before the releases, so code run by a release finds the set already
    // empty.
    old.swap(touches_);
    for (Touch* t : old) t->release();
}

bool TouchSet::containsObject(const Touch* touch) const {
    return std::find(touches_.begin(), touches_.end(), touch) != touches_.end();
}

}  // namespace eng
