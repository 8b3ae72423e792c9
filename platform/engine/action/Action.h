#pragma once
// Base of every action. An action runs on one target node at a time; the action manager steps it
// once per tick with that tick's dt.
#include "engine/base/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    // Reads the start values from the target.
    virtual void startWithTarget(Node* target);
    // Detaches from the target; the node stays as it is and no callback runs.
    virtual void stop();
    virtual bool isDone() const { return false; }
    // One tick.
    virtual void step(float dt) = 0;
    // The reversed action, or null (with an assertion log) where there is none.
    virtual Action* reverse() const;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
};

// An action with a duration. advance() is the time-carrying step that sequences and repeats use.
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Advances by dt; when the action ends in this call it returns the time left over (>= 0),
    // otherwise a negative value. A callback inside may stop the action: then target is null.
    virtual double advance(double dt) = 0;
    FiniteTimeAction* reverse() const override;

  protected:
    explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
    float duration_;
    bool done_ = false;
};

}  // namespace eng
