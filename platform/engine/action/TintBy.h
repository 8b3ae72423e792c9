#pragma once
#include "engine/action/ActionInterval.h"
#include "engine/base/Color.h"

namespace eng {

class ColorCapable;

// Changes the colour by signed amounts per channel (clamped to 0..255); the reverse negates them.
// Does nothing on a node that is not colour-capable.
class TintBy : public ActionInterval {
  public:
    static TintBy* create(float duration, int deltaRed, int deltaGreen, int deltaBlue);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* reverse() const override;

  private:
    TintBy(float duration, int dr, int dg, int db) : ActionInterval(duration), dr_(dr), dg_(dg), db_(db) {}
    ColorCapable* colored_ = nullptr;
    Color3B start_;
    int dr_, dg_, db_;
};

}  // namespace eng
