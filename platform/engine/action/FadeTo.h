#pragma once
#include <cstdint>

#include "engine/action/ActionInterval.h"

namespace eng {

class ColorCapable;

// Changes the opacity to an absolute value; does nothing on a node that is not colour-capable.
class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float duration, uint8_t opacity);
    static FadeTo* fadeIn(float duration) { return create(duration, 255); }
    static FadeTo* fadeOut(float duration) { return create(duration, 0); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
    ColorCapable* colored_ = nullptr;
    uint8_t start_ = 255;
    uint8_t end_;
};

}  // namespace eng
