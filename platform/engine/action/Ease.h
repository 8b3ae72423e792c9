#pragma once
// An easing curve over an interval action's progress.
#include "engine/action/ActionInterval.h"

namespace eng {

class Ease : public ActionInterval {
  public:
    enum class Curve { In, Out, InOut, SineIn, SineOut, BackIn, BackOut, ExponentialIn };

    // t^rate, t^(1/rate), and the symmetric in-out with the rate (default 2).
    static Ease* easeIn(ActionInterval* action, float rate);
    static Ease* easeOut(ActionInterval* action, float rate);
    static Ease* easeInOut(ActionInterval* action, float rate = 2.0f);
    static Ease* sineIn(ActionInterval* action) { return create(action, Curve::SineIn, 0); }
    static Ease* sineOut(ActionInterval* action) { return create(action, Curve::SineOut, 0); }
    // Overshoot 1.70158.
    static Ease* backIn(ActionInterval* action) { return create(action, Curve::BackIn, 0); }
    static Ease* backOut(ActionInterval* action) { return create(action, Curve::BackOut, 0); }
    static Ease* exponentialIn(ActionInterval* action) { return create(action, Curve::ExponentialIn, 0); }
    static Ease* create(ActionInterval* action, Curve curve, float rate);

    // The curve itself; value(curve, 0) = 0 and value(curve, 1) = 1 for every curve.
    static float value(Curve curve, float t, float rate);

    ~Ease() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    Ease(ActionInterval* action, Curve curve, float rate);
    ActionInterval* inner_;
    Curve curve_;
    float rate_;
};

}  // namespace eng
