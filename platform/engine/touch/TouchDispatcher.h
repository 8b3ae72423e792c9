#pragma once
// Touch dispatch.
//  1. A new touch is offered to the targeted delegates in ascending priority; among equal
//     priorities the one registered last goes first.
//  2. A delegate answering true to began claims the touch. A swallowing claimer ends the offer: no
//     later targeted and no standard delegate sees that touch. A non-swallowing claimer lets the
//     offer go on, so several delegates can claim one touch.
//  3. Moved, ended and cancelled go only to the touch's claimers, in claiming order.
//  4. Standard delegates, in ascending priority, get the set of the event's touches that no
//     swallowing claimer took.
//  5. (Un)registrations made during a dispatch take effect when it ends; an unregister and a
//     register of the same delegate within one dispatch cancel out (its place stays), a register
//     followed by an unregister leaves it unregistered.
//  6. A delegate removed while it holds a touch gets nothing more for it.
// Registered delegates that are reference counted are kept alive.
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Point.h"
#include "engine/touch/Touch.h"

namespace eng {

class Ref;
class StandardTouchDelegate;
class TargetedTouchDelegate;
class TouchSet;

class TouchDispatcher {
  public:
    TouchDispatcher();
    ~TouchDispatcher();
    // The director's dispatcher while it exists (delegates unregister through it when destroyed).
    static TouchDispatcher* current();

    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    void removeTargetedDelegate(TargetedTouchDelegate* delegate);
    void removeStandardDelegate(StandardTouchDelegate* delegate);
    void removeAllDelegates();
    bool isDispatching() const { return depth_ > 0; }

    // Host events, one pointer each or several at once (GL points).
    struct TouchPoint {
        int id;
        Point location;
    };
    void touchesBegan(const std::vector<TouchPoint>& points);
    void touchesMoved(const std::vector<TouchPoint>& points);
    void touchesEnded(const std::vector<TouchPoint>& points);
    void touchesCancelled(const std::vector<TouchPoint>& points);
    // Cancels every touch that is down (the host lost its window, the app left the foreground).
    void cancelAllTouches();

    // Inspection, in dispatch order.
    struct TargetedEntry {
        TargetedTouchDelegate* delegate;
        int priority;
        bool swallows;
    };
    std::vector<TargetedEntry> getTargetedDelegates() const;
    std::vector<std::pair<StandardTouchDelegate*, int>> getStandardDelegates() const;
    bool isTargetedRegistered(const TargetedTouchDelegate* delegate) const;
    bool isStandardRegistered(const StandardTouchDelegate* delegate) const;
    // The live touch of a pointer id, or null.
    Touch* findTouch(int id) const;
    size_t activeTouchCount() const { return touches_.size(); }

    // Called by the delegate base destructors: drops the delegate at once, dispatch or not.
    void forgetTargeted(const TargetedTouchDelegate* delegate);
    void forgetStandard(const StandardTouchDelegate* delegate);

  private:
    struct Handler;
    using HandlerPtr = std::shared_ptr<Handler>;
    struct Pending {
        bool add;
        HandlerPtr handler;
    };
    struct ActiveTouch {
        Touch* touch = nullptr;
        std::vector<HandlerPtr> claimers;
        bool swallowed = false;
    };
    enum class Phase { Began, Moved, Ended, Cancelled };

    void add(HandlerPtr handler);
    void remove(bool targeted, const void* delegate);
    void insertNow(const HandlerPtr& handler);
    void removeNow(bool targeted, const void* delegate);
    void applyPending();
    HandlerPtr findRegistered(bool targeted, const void* delegate) const;
    void forget(bool targeted, const void* delegate);
    void dispatchStandard(Phase phase, TouchSet* set);
    void follow(Phase phase, const std::vector<TouchPoint>& points);

    std::vector<HandlerPtr> targeted_;
    std::vector<HandlerPtr> standard_;
    std::vector<Pending> pending_;
    std::map<int, ActiveTouch> touches_;
    Event event_;
    int depth_ = 0;
};

}  // namespace eng
