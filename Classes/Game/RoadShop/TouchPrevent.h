#pragma once
// Keeps touches away from the farm map while the road-side shop screen is open: a swallowing touch
// delegate that claims every touch reaching its priority while enabled.
#include "engine/base/Ref.h"
#include "engine/touch/TargetedTouchDelegate.h"

class TouchPrevent : public eng::Ref, public eng::TargetedTouchDelegate {
  public:
    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override { return enabled; }
    void ccTouchMoved(eng::Touch* touch, eng::Event* event) override {}
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) override {}
    void setEnable() { enabled = true; }
    void setDisable() { enabled = false; }
    bool isEnabled() const { return enabled; }

  private:
    bool enabled = false;
};
