#pragma once
#include "engine/action/Action.h"

namespace eng {

// The inner action round after round, carrying leftover time into the next round. It never ends.
class RepeatForever : public Action {
  public:
    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    RepeatForever* reverse() const override;

  private:
    explicit RepeatForever(FiniteTimeAction* action);
    FiniteTimeAction* inner_;
};

}  // namespace eng
