#pragma once
#include "engine/action/ActionInterval.h"

namespace eng {

// Turns by an angle in degrees (positive clockwise) from the start rotation.
class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* reverse() const override;

  protected:
    RotateBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}
    float start_ = 0;
    float delta_;
};

}  // namespace eng
