/*
 * Routes pointer events to delegates and tracks the touches that are down. touchesBegan creates a
 * Touch, offers it along targeted_ and records its claimers in touches_; later events go through
 * follow, which calls those claimers. Both then pass the touches that were not swallowed to
 * dispatchStandard. depth_ counts nested dispatches: while it is above zero, add and remove only
 * change pending_, which the outermost dispatch applies as it ends. removeAllDelegates and forget
 * do not wait, so the loops walk copies of the lists and check a handler's removed flag first.
 */
#include "engine/touch/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/touch/StandardTouchDelegate.h"
#include "engine/touch/TargetedTouchDelegate.h"
#include "engine/touch/TouchSet.h"

namespace eng {
namespace {
TouchDispatcher* g_current = nullptr;
}  // namespace

// One registration, with either targeted or standard set. The lists, pending_, a touch's claimers
// and the copies walked by a running dispatch share it, so it can outlive the registration;
// removed tells those holders to leave the delegate pointer alone.
struct TouchDispatcher::Handler {
    TargetedTouchDelegate* targeted = nullptr;
    StandardTouchDelegate* standard = nullptr;
    Ref* ref = nullptr;  // the delegate's reference, held while registered or pending
    int priority = 0;
    bool swallows = false;
    bool removed = false;

    // A class may derive from both delegate bases, and its two base pointers then differ, so
    // lookups compare this address together with the kind.
    const void* key() const {
        return targeted ? static_cast<const void*>(targeted) : static_cast<const void*>(standard);
    }
    bool isTargeted() const { return targeted != nullptr; }
    // ref is cleared before the release, which can destroy the delegate and run forget; a second
    // drop then has nothing to release.
    void drop() {
        removed = true;
        Ref* r = ref;
        ref = nullptr;
        if (r) r->release();
    }
};

TargetedTouchDelegate::~TargetedTouchDelegate() {
    if (TouchDispatcher* d = TouchDispatcher::current()) d->forgetTargeted(this);
}

StandardTouchDelegate::~StandardTouchDelegate() {
    if (TouchDispatcher* d = TouchDispatcher::current()) d->forgetStandard(this);
}

TouchDispatcher::TouchDispatcher() {
    g_current = this;
}

TouchDispatcher::~TouchDispatcher() {
    removeAllDelegates();
    if (g_current == this) g_current = nullptr;
}

TouchDispatcher* TouchDispatcher::current() {
    return g_current;
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallows) {
    if (!delegate) return;
    auto h = std::make_shared<Handler>();
    h->targeted = delegate;
    h->priority = priority;
    h->swallows = swallows;
    h->ref = dynamic_cast<Ref*>(delegate);
    add(h);
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (!delegate) return;
    auto h = std::make_shared<Handler>();
    h->standard = delegate;
    h->priority = priority;
    h->ref = dynamic_cast<Ref*>(delegate);
    add(h);
}

void TouchDispatcher::removeTargetedDelegate(TargetedTouchDelegate* delegate) {
    remove(true, delegate);
}

void TouchDispatcher::removeStandardDelegate(StandardTouchDelegate* delegate) {
    remove(false, delegate);
}

// The delegate is retained when it is queued, not when it is inserted, so it stays alive until
// applyPending; a duplicate takes no reference. Registering again after an unregister in the same
// dispatch keeps the old handler with its old priority and swallow flag, and the new values are
// dropped.
void TouchDispatcher::add(HandlerPtr h) {
    const bool targeted = h->isTargeted();
    if (depth_ == 0) {
        if (findRegistered(targeted, h->key())) return;  // already registered: keeps its place
        if (h->ref) h->ref->retain();
        insertNow(h);
        return;
    }
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (it->handler->key() != h->key() || it->handler->isTargeted() != targeted) continue;
        if (!it->add) {  // unregister then register: both vanish, the place stays
            pending_.erase(it);
            return;
        }
        return;  // already about to be registered
    }
    if (findRegistered(targeted, h->key())) return;
    if (h->ref) h->ref->retain();
    pending_.push_back({true, h});
}

// During a dispatch, a queued registration is withdrawn and its reference released at once, while
// a handler already in the lists gets a queued removal and can still receive callbacks until the
// outermost dispatch ends.
void TouchDispatcher::remove(bool targeted, const void* delegate) {
    if (!delegate) return;
    if (depth_ == 0) {
        removeNow(targeted, delegate);
        return;
    }
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (it->handler->key() == delegate && it->handler->isTargeted() == targeted) {
            if (!it->add) return;  // already about to be removed
            HandlerPtr dropped = it->handler;
            pending_.erase(it);
            dropped->drop();
            break;
        }
    }
    if (HandlerPtr h = findRegistered(targeted, delegate)) pending_.push_back({false, h});
}

TouchDispatcher::HandlerPtr TouchDispatcher::findRegistered(bool targeted, const void* delegate) const {
    const auto& list = targeted ? targeted_ : standard_;
    for (const HandlerPtr& h : list) {
        if (h->key() == delegate && !h->removed) return h;
    }
    return nullptr;
}

void TouchDispatcher::insertNow(const HandlerPtr& h) {
    auto& list = h->isTargeted() ? targeted_ : standard_;
    // Before every handler of the same or a higher priority value: the newest goes first.
    auto pos = std::find_if(list.begin(), list.end(),
                            [&](const HandlerPtr& other) { return other->priority >= h->priority; });
    // With priorities 0, 1, 1, 5 in the list, a new 1 goes in at index 1, ahead of both existing
    // ones; a new 6 finds no such handler and is appended.
    list.insert(pos, h);
}

void TouchDispatcher::removeNow(bool targeted, const void* delegate) {
    auto& list = targeted ? targeted_ : standard_;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const HandlerPtr& h) { return h->key() == delegate; });
    if (it == list.end()) return;
    HandlerPtr h = *it;
    // Erased before the drop, which can destroy the delegate, whose destructor walks this same
    // list in forget. The local pointer keeps the handler alive in between.
    list.erase(it);
    h->drop();
}

// Applies the changes in the order they were requested. The batch is swapped out first because a
// release in removeNow can run forget, which edits pending_; whatever is queued meanwhile is
// picked up by the outer loop.
void TouchDispatcher::applyPending() {
    while (!pending_.empty()) {
        std::vector<Pending> batch;
        batch.swap(pending_);
        for (Pending& p : batch) {
            if (p.add) {
                insertNow(p.handler);
            } else {
                removeNow(p.handler->isTargeted(), p.handler->key());
            }
        }
    }
}

// Takes effect even inside a dispatch, where the removed flag stops the loops that still hold
// these handlers. Queued removals are not collected, as their handlers are already in targeted_ or
// standard_. The members are emptied before the releases, which can run delegate destructors.
// Touches that are down are released without a cancelled callback.
void TouchDispatcher::removeAllDelegates() {
    std::vector<HandlerPtr> all;
    all.insert(all.end(), targeted_.begin(), targeted_.end());
    all.insert(all.end(), standard_.begin(), standard_.end());
    for (Pending& p : pending_) {
        if (p.add) all.push_back(p.handler);
    }
    targeted_.clear();
    standard_.clear();
    pending_.clear();
    for (const HandlerPtr& h : all) h->drop();
    std::map<int, ActiveTouch> touches;
    touches.swap(touches_);
    for (auto& entry : touches) entry.second.touch->release();
}

void TouchDispatcher::forget(bool targeted, const void* delegate) {
    // The delegate is being destroyed: its reference must not be released again.
    auto strip = [&](std::vector<HandlerPtr>& list) {
        for (auto it = list.begin(); it != list.end();) {
            if ((*it)->key() == delegate) {
                (*it)->ref = nullptr;
                (*it)->removed = true;
                it = list.erase(it);
            } else {
                ++it;
            }
        }
    };
    strip(targeted ? targeted_ : standard_);
    // A handler waiting in the queue is stripped too; otherwise applyPending would insert one
    // whose delegate is gone.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->handler->key() == delegate && it->handler->isTargeted() == targeted) {
            it->handler->ref = nullptr;
            it->handler->removed = true;
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
}

void TouchDispatcher::forgetTargeted(const TargetedTouchDelegate* delegate) {
    forget(true, delegate);
}

void TouchDispatcher::forgetStandard(const StandardTouchDelegate* delegate) {
    forget(false, delegate);
}

// The standard delegates get one set for the whole event, after its points have been offered to
// the targeted ones. If a non-swallowing delegate at priority 0 and a swallowing one at 1 both
// claim a touch, a delegate at 2 is not offered it and the set leaves it out, but both claimers
// follow it.
void TouchDispatcher::touchesBegan(const std::vector<TouchPoint>& points) {
    ++depth_;
    TouchSet* unclaimed = new TouchSet();
    for (const TouchPoint& p : points) {
        if (touches_.count(p.id)) {
            logLevel(LogLevel::Warn, "touch", "began for pointer %d that is already down; ignored", p.id);
            continue;
        }
        auto* touch = new Touch(p.id);
        touch->setTouchInfo(p.location, Director::getInstance()->convertToUI(p.location));
        ActiveTouch& active = touches_[p.id];
        active.touch = touch;
        std::vector<HandlerPtr> offer = targeted_;
        for (const HandlerPtr& h : offer) {
            if (h->removed) continue;
            if (!h->targeted->ccTouchBegan(touch, &event_)) continue;
            // The entry may have been erased by a cancel-all from inside the callback.
            auto it = touches_.find(p.id);
            if (it == touches_.end() || it->second.touch != touch) break;
            it->second.claimers.push_back(h);
            if (h->swallows) {
                it->second.swallowed = true;
                break;
            }
        }
        auto it = touches_.find(p.id);
        if (it != touches_.end() && it->second.touch == touch && !it->second.swallowed) {
            unclaimed->addObject(touch);
        }
    }
    dispatchStandard(Phase::Began, unclaimed);
    unclaimed->release();
    if (--depth_ == 0) applyPending();
}

// An empty set is not sent, so an event whose touches were all swallowed does not reach the
// standard delegates.
void TouchDispatcher::dispatchStandard(Phase phase, TouchSet* set) {
    if (!set || set->count() == 0) return;
    std::vector<HandlerPtr> standard = standard_;
    for (const HandlerPtr& h : standard) {
        if (h->removed) continue;
        switch (phase) {
            case Phase::Began:
                h->standard->ccTouchesBegan(set, &event_);
                break;
            case Phase::Moved:
                h->standard->ccTouchesMoved(set, &event_);
                break;
            case Phase::Ended:
                h->standard->ccTouchesEnded(set, &event_);
                break;
            case Phase::Cancelled:
                h->standard->ccTouchesCancelled(set, &event_);
                break;
        }
    }
}

// Common path of moved, ended and cancelled. Unknown pointer ids are skipped, so a second end for
// the same touch has no effect.
void TouchDispatcher::follow(Phase phase, const std::vector<TouchPoint>& points) {
    ++depth_;
    TouchSet* unclaimed = new TouchSet();
    std::vector<Touch*> finished;
    for (const TouchPoint& p : points) {
        auto it = touches_.find(p.id);
        if (it == touches_.end()) continue;  // never began, or already over
        Touch* touch = it->second.touch;
        // An extra reference for this pass: a callback may cancel all touches, which releases the
        // map's reference.
        touch->retain();
        touch->setTouchInfo(p.location, Director::getInstance()->convertToUI(p.location));
        std::vector<HandlerPtr> claimers = it->second.claimers;
        bool swallowed = it->second.swallowed;
        if (phase != Phase::Moved) {
            finished.push_back(touch);
            touch->release();  // the map's reference; `finished` keeps the extra one
            // The entry goes before the callbacks run, so findTouch no longer returns this touch
            // in them, a nested cancelAllTouches does not cancel it again, and its pointer id is
            // free for a new touch.
            touches_.erase(it);
        }
        for (const HandlerPtr& h : claimers) {
            if (h->removed) continue;
            switch (phase) {
                case Phase::Began:
                    break;
                case Phase::Moved:
                    h->targeted->ccTouchMoved(touch, &event_);
                    break;
                case Phase::Ended:
                    h->targeted->ccTouchEnded(touch, &event_);
                    break;
                case Phase::Cancelled:
                    h->targeted->ccTouchCancelled(touch, &event_);
                    break;
            }
        }
        if (!swallowed) unclaimed->addObject(touch);
        if (phase == Phase::Moved) touch->release();
    }
    dispatchStandard(phase, unclaimed);
    unclaimed->release();
    for (Touch* t : finished) t->release();
    if (--depth_ == 0) applyPending();
}

void TouchDispatcher::touchesMoved(const std::vector<TouchPoint>& points) {
    follow(Phase::Moved, points);
}

void TouchDispatcher::touchesEnded(const std::vector<TouchPoint>& points) {
    follow(Phase::Ended, points);
}

void TouchDispatcher::touchesCancelled(const std::vector<TouchPoint>& points) {
    follow(Phase::Cancelled, points);
}

// The points are collected first because follow erases from touches_. Giving a touch its own last
// location again makes the previous location equal to it, so delegates see a delta of zero.
void TouchDispatcher::cancelAllTouches() {
    std::vector<TouchPoint> points;
    for (const auto& entry : touches_) points.push_back({entry.first, entry.second.touch->getLocation()});
    if (!points.empty()) touchesCancelled(points);
}

std::vector<TouchDispatcher::TargetedEntry> TouchDispatcher::getTargetedDelegates() const {
    std::vector<TargetedEntry> out;
    for (const HandlerPtr& h : targeted_) out.push_back({h->targeted, h->priority, h->swallows});
    return out;
}

std::vector<std::pair<StandardTouchDelegate*, int>> TouchDispatcher::getStandardDelegates() const {
    std::vector<std::pair<StandardTouchDelegate*, int>> out;
    for (const HandlerPtr& h : standard_) out.emplace_back(h->standard, h->priority);
    return out;
}

bool TouchDispatcher::isTargetedRegistered(const TargetedTouchDelegate* d) const {
    return findRegistered(true, d) != nullptr;
}

bool TouchDispatcher::isStandardRegistered(const StandardTouchDelegate* d) const {
    return findRegistered(false, d) != nullptr;
}

Touch* TouchDispatcher::findTouch(int id) const {
    auto it = touches_.find(id);
    return it == touches_.end() ? nullptr : it->second.touch;
}

}  // namespace eng
