#pragma once
// A free butterfly, a map object of its own (type code 40): every 2 s of frame time it aims at a point
// near the origin of its parent's space and flies towards it at 80 points per second in between. Pure
// show: a tap does nothing and it cannot be held.
#include <string>

#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"
#include "Libs/QELAnimation/ListenerCompleteLoadedAni.h"

class ButterflyModel : public Model, public AnimationListener, public ListenerCompleteLoadedAni {
  public:
    static constexpr float kReaimSeconds = 2.0f;
    static constexpr float kSpeed = 80;

    ButterflyModel(int typeCode, const std::string& typeId);
    ~ButterflyModel() override;
    void updateTime(float dt) override;
    bool canMoveByControl() override { return false; }
    void doSelected(eng::Touch*) override {}
    void onAnimationEvent(int, const char*) override {}
    void addEventCompleteLoadAni(QELAnimation*) override {}

    void playFree() { playFlying(); }
    void playFlying();
    eng::Point getTarget() const { return posTarget; }
    eng::Point getDirection() const { return dirFly; }

  private:
    float timeCount = kReaimSeconds;
    eng::Point posTarget;
    eng::Point dirFly;
};
