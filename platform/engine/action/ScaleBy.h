#pragma once
#include "engine/action/ScaleTo.h"

namespace eng {

// Multiplies the start scale; the reverse divides by the same factors.
class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    ScaleBy* reverse() const override;

  private:
    ScaleBy(float duration, float fx, float fy) : ScaleTo(duration, fx, fy), factorX_(fx), factorY_(fy) {}
    float factorX_, factorY_;
};

}  // namespace eng
