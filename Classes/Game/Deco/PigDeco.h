#pragma once
// The pig that lives in its decoration: it walks out to a neighbouring tile, plays a little act, goes
// back in while the decoration plays its "show" movement, and comes out again, for as long as the
// decoration stands. Pure show: it takes no tile and no touch.
#include <string>

#include "Game/BaseNPC.h"

class DecoItem;

class PigDeco : public BaseNPC {
  public:
    static constexpr float kWalkSeconds = 2.5f;
    static constexpr float kIdleSeconds = 2.0f;

    bool isTouched(eng::Touch*) override { return false; }
    void doSelected(eng::Touch*) override {}
    void clean() override {}
    void updateMotion(float) override {}
    std::string getArmatureName() override { return "idle"; }
    void onAnimationEvent(int type, const char* movementName) override;
    // The movement helper below is an overload, not a replacement, of the walk cycle's play().
    using BaseNPC::play;

    void setDecoOwner(DecoItem* owner) { decoOwner = owner; }
    void playPigIdle();
    void playMovingFree();
    void donePlayMoveToDes(eng::Node* node, void* data);
    void doneDelayTime(eng::Node* node, void* data);

  private:
    void play(const char* movement);

    DecoItem* decoOwner = nullptr;
};
