#pragma once
#include "engine/action/Action.h"

namespace eng {

// The inner action a number of times; leftover time carries into the next round.
class Repeat : public FiniteTimeAction {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;
    Repeat* reverse() const override;

  private:
    Repeat(FiniteTimeAction* action, unsigned times);
    FiniteTimeAction* inner_;
    unsigned times_;
    unsigned count_ = 0;
};

}  // namespace eng
