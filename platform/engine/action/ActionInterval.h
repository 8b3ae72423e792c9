#pragma once
// An action spread over its duration: every tick adds its dt (the first tick included), update()
// gets the progress, and the tick at which the elapsed time reaches the duration sets the end state
// exactly (update(1)). A zero duration ends in the first tick.
#include "engine/action/Action.h"

namespace eng {

class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    // Progress 0..1; eased progress may overshoot on either side.
    void update(float t) override = 0;
    double getElapsed() const { return elapsed_; }

  protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
    double elapsed_ = 0;
};

// An action that happens at once, in its first tick, and hands the whole dt on.
class ActionInstant : public FiniteTimeAction {
  public:
    double advance(double dt) override;

  protected:
    ActionInstant() : FiniteTimeAction(0) {}
    virtual void execute() = 0;
};

}  // namespace eng
