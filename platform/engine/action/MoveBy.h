#pragma once
#include "engine/action/ActionInterval.h"
#include "engine/base/Point.h"

namespace eng {

// Moves by a vector from the position the node has when the action starts.
class MoveBy : public ActionInterval {
  public:
    static MoveBy* create(float duration, const Point& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* reverse() const override;

  protected:
    MoveBy(float duration, const Point& delta) : ActionInterval(duration), delta_(delta) {}
    Point start_;
    Point delta_;
};

}  // namespace eng
