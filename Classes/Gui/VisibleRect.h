#pragma once
// The visible area of the GL view, taken once on first use, and the placing of a box inside it.
#include <vector>

#include "engine/base/Rect.h"

namespace eng {
class Node;
}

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
    // As keepOnScreen, and further so that the box overlaps none of the obstacles (world boxes, such
    // as the HUD's buttons): the nearest such place on screen, or the on-screen place when none is.
    static eng::Point keepClear(eng::Point p, float left, float right, float bottom, float top,
                                const std::vector<eng::Rect>& obstacles);
    // Appends the world box of what each child of `node` on show draws, one box a child.
    static void addDrawnBoxes(const eng::Node* node, std::vector<eng::Rect>& out);

  private:
    static eng::Rect visibleRect;
};
