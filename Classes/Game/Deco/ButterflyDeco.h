#pragma once
// A butterfly fluttering in short tilted hops around its owner (a decoration). Pure show: it takes no
// tile and no touch.
#include <string>
#include <vector>

#include "Game/BaseNPC.h"

class ButterflyDeco : public BaseNPC {
  public:
    // Points per second of a hop.
    static constexpr float kSpeed = 40;

    ButterflyDeco();
    bool isTouched(eng::Touch*) override { return false; }
    void doSelected(eng::Touch*) override {}
    void clean() override {}
    void updateMotion(float) override {}
    std::string getArmatureName() override { return "1"; }
    void onAnimationEvent(int, const char*) override {}

    void setDecoOwner(Model* owner) { decoOwner = owner; }
    void playMovingFree();
    // One hop; its end starts the next.
    void createFly();
    // The next hop's vector (and the butterfly's tilt for it).
    eng::Point createPos();
    void donePlayMoveToDes(eng::Node* node, void* data);

  private:
    Model* decoOwner = nullptr;
    std::vector<std::string> listMovement;
    std::vector<int> listRotation;
};
