#pragma once
// A background picture with a bar that fills from left to right, at once or animated.
#include "Gui/Image.h"

namespace eng {
class ProgressTimer;
}

class Progressbar : public Image {
  public:
    Progressbar();
    Progressbar(const char* barFrame, const char* backgroundFrame);

    void setPercent(float percent, bool animate);
    virtual void onUpdate();
    eng::ProgressTimer* getImgBar() const { return bar; }
    CScaleSprite* getImgBg() const { return sprite; }

    float getCurrentPercent() const { return current; }
    bool isAnimating() const { return animating; }

  private:
    eng::ProgressTimer* bar = nullptr;
    float current = 0.0f;
    float target = 0.0f;
    float step = 0.0f;
    bool animating = false;
};
