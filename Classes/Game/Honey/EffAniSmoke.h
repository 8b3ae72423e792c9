#pragma once
// One honey-smoke puff of the pool; free again once its "play" movement has ended (its node hidden).
#include "Libs/QELAnimation/AnimationListener.h"

class EffAniSmoke : public AnimationListener {
  public:
    ~EffAniSmoke() override;
    // The pool keeps the node alive while it moves between trees.
    QELAnimation* createAni(int key);
    QELAnimation* getAnimation() const { return animation; }
    int getKey() const { return key; }
    void onAnimationEvent(int type, const char* movementName) override;

  private:
    int key = 0;
    QELAnimation* animation = nullptr;
};
