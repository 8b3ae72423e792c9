#pragma once
// The visible area of the GL view, taken once on first use.
#include "engine/base/Rect.h"

class VisibleRect {
  public:
    static void init();
    static eng::Rect getVisibleRect();
    static eng::Point left();
    static eng::Point right();
    static eng::Point top();
    static eng::Point bottom();
    static eng::Point center();
    static eng::Point leftTop();
    static eng::Point rightTop();
    static eng::Point leftBottom();
    static eng::Point rightBottom();
    // Moves `p` so that a box spanning [left, right] x [bottom, top] around it lies inside the visible
    // size as the engine reports it now; the left and bottom edges win when the box is too big.
    static eng::Point keepOnScreen(eng::Point p, float left, float right, float bottom, float top);

  private:
    static eng::Rect visibleRect;
};
