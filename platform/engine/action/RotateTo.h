#pragma once
#include "engine/action/RotateBy.h"

namespace eng {

// Turns to an absolute angle the short way round.
class RotateTo : public RotateBy {
  public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    RotateTo* reverse() const override;

  private:
    RotateTo(float duration, float degrees) : RotateBy(duration, 0), end_(degrees) {}
    float end_;
};

}  // namespace eng
