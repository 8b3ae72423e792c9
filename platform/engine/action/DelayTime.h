/*
 * An interval whose updates do nothing, so only its time counts.
 */
#pragma once
#include "engine/action/ActionInterval.h"

namespace eng {

// Waits.
class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration);
    void update(float t) override {}
    // A wait reversed is a wait of equal length.
    DelayTime* reverse() const override { return create(duration_); }

  private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace eng
