#pragma once
#include "engine/action/ActionInterval.h"

namespace eng {

// Scales to absolute factors. Equal factors go through the node's uniform setter.
class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
    float startX_ = 1, startY_ = 1;
    float endX_, endY_;
};

}  // namespace eng
