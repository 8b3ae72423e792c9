#pragma once
// Clips what is drawn while it lives to a rectangle in world points, through the view's scissor
// state (which the renderer honours). Nested clips intersect with the outer one, keeping the outer
// one when the two do not meet, and the outer state comes back when the inner clip ends.
#include "engine/base/Rect.h"

namespace eng {

class ScissorClip {
  public:
    explicit ScissorClip(const Rect& worldRect);
    ~ScissorClip();
    ScissorClip(const ScissorClip&) = delete;
    ScissorClip& operator=(const ScissorClip&) = delete;

  private:
    bool hadView_ = false;
    bool wasOn_ = false;
    Rect outer_;
};

}  // namespace eng
