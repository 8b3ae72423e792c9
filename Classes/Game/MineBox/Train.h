#pragma once
// The train (walking character 10): it rolls in along its track to the repaired train gate when a mine
// map arrives, waits there while the map is current (a tap then enters the mine), and rolls away when
// the map departs or is finished; when the next map was called for ruby while it left, it comes back.
#include <string>

#include "Game/BaseNPC.h"

namespace eng {
class ActionInterval;
class Sprite;
}  // namespace eng

class Train : public BaseNPC {
  public:
    enum MotionStep { kArriving = 1, kAtGate = 2, kLeavingFirst = 4, kLeavingSecond = 5 };
    static constexpr float kColumn = -25.4f;
    static constexpr float kStartRow = -18;
    static constexpr float kGateRow = 6;
    static constexpr float kFirstLegRow = 8;
    static constexpr float kSecondLegRow = 21;

    Train();
    ~Train() override;

    void updateVertexZ() override;
    bool isTouched(eng::Touch* touch) override;
    void doSelected(eng::Touch* touch) override;
    void clean() override;
    void updateMotion(float dt) override;
    std::string getArmatureName() override { return "run_goods"; }
    void initPos() override;
    void onAnimationEvent(int, const char*) override {}
    // The movement helper below is an overload, not a replacement, of the walk cycle's play().
    using BaseNPC::play;

    void doGetOrder();
    void doPayOrder();
    void setPosNearDock();
    void addShadow() {}
    void playMopvingGetOrder();
    void playMovingPayOrder();
    void flyToPayOrder();
    void planeToDock(eng::Node* node, void* data);
    void planeFromDock(eng::Node* node, void* data);

    int getMotionStep() const { return motionStep; }
    eng::Sprite* getShadow() const { return shadow; }

  private:
    static eng::Point location(float row);
    void play(const char* movement);
    void resetParts();
    void moveBoth(const eng::Point& shift, const eng::Point& shadowShift, float seconds,
                  void (Train::*then)(eng::Node*, void*));

    short motionStep = kAtGate;
    eng::Sprite* shadow = nullptr;
};
