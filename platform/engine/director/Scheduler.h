#pragma once
// Per-frame update entries and interval timers on any reference-counted target.
//
// A timer fires on the first tick at which the time accumulated since it was scheduled or last fired
// reaches its interval (so an interval of 0, or one below the frame time, fires every tick), at most
// once per tick; it receives the accumulated time, which then restarts from 0. An entry made during
// step N is first considered in the tick of step N+1; unscheduling takes effect at once. The
// scheduler keeps each target alive while it has entries.
#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

class Ref;

using ScheduleSelector = void (Ref::*)(float);

class Scheduler {
  public:
    Scheduler();
    ~Scheduler();

    // Calls target->update(dt) every tick, by ascending priority, equal priorities in scheduling
    // order. Scheduling an update that exists only changes nothing.
    void scheduleUpdate(Ref* target, int priority, bool paused);
    void unscheduleUpdate(Ref* target);

    // Scheduling a (target, selector) pair that exists only changes its interval.
    void schedule(ScheduleSelector selector, Ref* target, float interval, bool paused);
    template <class T>
    void schedule(T* target, void (T::*selector)(float), float interval, bool paused) {
        schedule(static_cast<ScheduleSelector>(selector), target, interval, paused);
    }
    void unschedule(ScheduleSelector selector, Ref* target);
    template <class T>
    void unschedule(T* target, void (T::*selector)(float)) {
        unschedule(static_cast<ScheduleSelector>(selector), target);
    }
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    bool isScheduled(ScheduleSelector selector, const Ref* target) const;
    bool hasUpdate(const Ref* target) const;
    // Number of entries (updates and timers) of a target, for inspection.
    size_t entryCount(const Ref* target) const;

    // One tick: update entries, then timers in scheduling order.
    void update(float dt);

  private:
    struct Entry;
    using EntryPtr = std::shared_ptr<Entry>;
    EntryPtr findTimer(ScheduleSelector selector, const Ref* target) const;
    EntryPtr findUpdate(const Ref* target) const;
    void kill(const EntryPtr& entry);
    void sweep();

    std::vector<EntryPtr> updates_;
    std::vector<EntryPtr> timers_;
    bool ticking_ = false;
};

}  // namespace eng
