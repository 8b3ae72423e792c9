#pragma once
#include "engine/action/ActionInterval.h"
#include "engine/base/Point.h"

namespace eng {

struct BezierConfig {
    Point controlPoint1;
    Point controlPoint2;
    Point endPosition;
};

// A cubic curve from the start position through the two control points to the end (all absolute).
class BezierTo : public ActionInterval {
  public:
    static BezierTo* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    BezierTo(float duration, const BezierConfig& config) : ActionInterval(duration), config_(config) {}
    BezierConfig config_;
    Point start_;
};

}  // namespace eng
