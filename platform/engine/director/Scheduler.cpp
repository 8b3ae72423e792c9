/*
 * Calls update methods in priority order and then timers in the order they were added, once per
 * director step. Both kinds are shared entries that retain their target while live. Removal marks
 * an entry dead and releases the target at once, but the entry leaves its list only when no tick
 * is running. Each pass of a tick walks a copy of its list, so callbacks may schedule and
 * unschedule freely, and the step index keeps new entries from running in the step that added
 * them.
 */
#include "engine/director/Scheduler.h"

#include <algorithm>

#include "engine/base/FrameTime.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"

namespace eng {

// Shared between the lists and a tick's snapshot, so an entry stays readable after it is removed.
// A dead entry has a null target.
struct Scheduler::Entry {
    Ref* target = nullptr;
    ScheduleSelector selector = nullptr;  // null for an update entry
    int priority = 0;
    float interval = 0;
    // Time counted since the timer last fired; it stands still while the entry is paused.
    double accumulated = 0;
    bool paused = false;
    bool dead = false;
    unsigned long addedAtStep = 0;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    unscheduleAll();
}

Scheduler::EntryPtr Scheduler::findTimer(ScheduleSelector selector, const Ref* target) const {
    for (const EntryPtr& e : timers_) {
        if (!e->dead && e->target == target && e->selector == selector) return e;
    }
    return nullptr;
}

Scheduler::EntryPtr Scheduler::findUpdate(const Ref* target) const {
    for (const EntryPtr& e : updates_) {
        if (!e->dead && e->target == target) return e;
    }
    return nullptr;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused) {
    // A target has at most one live update entry; a repeated call changes neither its priority nor
    // its paused state.
    if (!target || findUpdate(target)) return;
    auto e = std::make_shared<Entry>();
    e->target = target;
    e->priority = priority;
    e->paused = paused;
    e->addedAtStep = Director::getInstance()->getStepIndex();
    target->retain();
    // Lower priorities run first and equal ones keep their order of arrival: adding 0 to the
    // priorities 0, 0, 5 puts it third.
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                [](int p, const EntryPtr& x) { return p < x->priority; });
    updates_.insert(pos, e);
}

void Scheduler::unscheduleUpdate(Ref* target) {
    if (EntryPtr e = findUpdate(target)) kill(e);
    sweep();
}

void Scheduler::schedule(ScheduleSelector selector, Ref* target, float interval, bool paused) {
    if (!target || !selector) return;
    if (EntryPtr e = findTimer(selector, target)) {
        // Only the interval changes; time already accumulated counts toward the new one, and the
        // paused state stays as it was.
        e->interval = interval;
        return;
    }
    auto e = std::make_shared<Entry>();
    e->target = target;
    e->selector = selector;
    e->interval = interval;
    e->paused = paused;
    e->addedAtStep = Director::getInstance()->getStepIndex();
    target->retain();
    timers_.push_back(e);
}

void Scheduler::unschedule(ScheduleSelector selector, Ref* target) {
    if (EntryPtr e = findTimer(selector, target)) kill(e);
    sweep();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (const EntryPtr& e : updates_) {
        if (e->target == target) kill(e);
    }
    for (const EntryPtr& e : timers_) {
        if (e->target == target) kill(e);
    }
    sweep();
}

void Scheduler::unscheduleAll() {
    for (const EntryPtr& e : updates_) kill(e);
    for (const EntryPtr& e : timers_) kill(e);
    sweep();
}

void Scheduler::pauseTarget(Ref* target) {
    for (const EntryPtr& e : updates_) {
        if (e->target == target) e->paused = true;
    }
    for (const EntryPtr& e : timers_) {
        if (e->target == target) e->paused = true;
    }
}

void Scheduler::resumeTarget(Ref* target) {
    for (const EntryPtr& e : updates_) {
        if (e->target == target) e->paused = false;
    }
    for (const EntryPtr& e : timers_) {
        if (e->target == target) e->paused = false;
    }
}

bool Scheduler::isTargetPaused(Ref* target) const {
    for (const auto* list : {&updates_, &timers_}) {
        for (const EntryPtr& e : *list) {
            // The first live entry answers for the target, with the update entry ahead of its
            // timers.
            if (!e->dead && e->target == target) return e->paused;
        }
    }
    return false;
}

bool Scheduler::isScheduled(ScheduleSelector selector, const Ref* target) const {
    return findTimer(selector, target) != nullptr;
}

bool Scheduler::hasUpdate(const Ref* target) const {
    return findUpdate(target) != nullptr;
}

size_t Scheduler::entryCount(const Ref* target) const {
    size_t n = 0;
    for (const auto* list : {&updates_, &timers_}) {
        for (const EntryPtr& e : *list) n += (!e->dead && e->target == target) ? 1 : 0;
    }
    return n;
}

// Marks an entry dead and drops the target reference. While ticking, the vectors are swept after the
// tick so that iteration never sees a shifted list.
void Scheduler::kill(const EntryPtr& e) {
    // Guards the reference count: an entry killed twice must release its target once.
    if (e->dead) return;
    e->dead = true;
    Ref* target = e->target;
    // Cleared before the release, which may delete the target and run a destructor that calls back
    // into the scheduler.
    e->target = nullptr;
    if (target) target->release();
}

void Scheduler::sweep() {
    if (ticking_) return;
    auto isDead = [](const EntryPtr& e) { return e->dead; };
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), isDead), updates_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), isDead), timers_.end());
}

void Scheduler::update(float dt) {
    const unsigned long step = Director::getInstance()->getStepIndex();
    // A nested call leaves the flag and the sweep to the outermost tick, which may still be
    // iterating.
    bool outer = !ticking_;
    ticking_ = true;
    // Snapshots: entries added during the tick wait for the next step anyway.
    std::vector<EntryPtr> updates = updates_;
    for (const EntryPtr& e : updates) {
        // Checked when the entry's turn comes, so one killed or paused by an earlier callback in
        // the same tick is skipped.
        if (e->dead || e->paused || e->addedAtStep == step) continue;
        Ref* target = e->target;
        // The callback may unschedule its own target and so drop the entry's reference; this one
        // keeps the object alive until the method returns.
        target->retain();
        target->update(dt);
        target->release();
    }
    // Copied after the updates have run, so it can hold timers they just added; the step index
    // check passes over those.
    std::vector<EntryPtr> timers = timers_;
    for (const EntryPtr& e : timers) {
        if (e->dead || e->paused || e->addedAtStep == step) continue;
        e->accumulated += dt;
        if (!reachedDuration(e->accumulated, e->interval)) continue;
        // The callback gets the time really elapsed, not the interval. With an interval of 0.1 and
        // a dt of 0.04 it fires on the third tick with 0.12.
        float elapsed = static_cast<float>(e->accumulated);
        Ref* target = e->target;
        target->retain();
        (target->*(e->selector))(elapsed);
        target->release();
        // Restarts from zero without carrying the excess, so a timer fires at most once per tick,
        // however long the frame was. The snapshot keeps the entry valid here even if the callback
        // removed it.
        e->accumulated = 0;
    }
    if (outer) {
        ticking_ = false;
        sweep();
    }
}

}  // namespace eng
