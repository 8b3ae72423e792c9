#pragma once
// One honey-smoke puff of the pool; free again once its "play" movement has ended (its node hidden).
#include "Libs/QELAnimation/AnimationListener.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "engine/base/RefPtr.h"

class EffAniSmoke : public AnimationListener {
  public:
    ~EffAniSmoke() override;
    // The pool keeps the node alive while it moves between trees.
    QELAnimation* createAni(int key);
    QELAnimation* getAnimation() const { return animation.get(); }
    int getKey() const { return key; }
    void onAnimationEvent(int type, const char* movementName) override;

  private:
    int key = 0;
    eng::RefPtr<QELAnimation> animation;
};
