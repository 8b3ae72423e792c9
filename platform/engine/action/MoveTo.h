/*
 * Reuses the update of MoveBy and changes only where the offset comes from.
 */
#pragma once
#include "engine/action/MoveBy.h"

namespace eng {

// Moves to an absolute position.
class MoveTo : public MoveBy {
  public:
    static MoveTo* create(float duration, const Point& position);
    void startWithTarget(Node* target) override;
    MoveTo* reverse() const override;

  private:
    // The offset passed here is overwritten in startWithTarget(), once the start is known.
    MoveTo(float duration, const Point& position) : MoveBy(duration, Point()), end_(position) {}
    Point end_;
};

}  // namespace eng
