#pragma once
// The order plane (walking character 7): flies in from the map's edge when a boat comes, lands and
// taxies to its stand beside the dock, opens the boat board on a tap while it stands there, and
// starts, taxies and climbs away off the map when the boat leaves.
#include <string>

#include "Game/BaseNPC.h"

namespace eng {
class ActionInterval;
class Sprite;
}  // namespace eng

class Plane : public BaseNPC {
  public:
    // Flight phases.
    enum Phase {
        kApproaching = 0,
        kLandingRun = 1,
        kAtStand = 2,
        kStartingEngines = 3,
        kTaxiingOut = 4,
        kClimbingAway = 5,
    };
    // Tile points of the flight; the approach start and the departure end lie kAltitude above theirs.
    static constexpr float kColumn = 43;
    static constexpr float kStandRow = 12;
    static constexpr float kTouchdownRow = 6;
    static constexpr float kApproachRow = -10;
    static constexpr float kDepartureRow = 32;
    static constexpr float kAltitude = 300;

    Plane();
    ~Plane() override;

    bool isTouched(eng::Touch* touch) override;
    void doSelected(eng::Touch* touch) override;
    void clean() override;
    void updateMotion(float dt) override;
    std::string getArmatureName() override { return "idle1"; }
    void initPos() override;
    void onAnimationEvent(int type, const char* name) override;

    void doGetOrder();
    void doPayOrder();
    void setPosNearDock();
    void addShadow() {}

    int getPhase() const { return phase; }
    eng::Sprite* getShadow() const { return shadow; }

  private:
    void playMopvingGetOrder();
    void playMovingPayOrder();
    void flyToPayOrder();
    void planeToDock(eng::Node* node, void* plane);
    void planeFromDock(eng::Node* node, void* plane);

    // Map location of a tile point of the flight line.
    static eng::Point location(float row);
    using BaseNPC::play;
    void play(const char* movement);
    // The same move on the picture and its shadow; only the picture's carries the callback.
    void moveBoth(eng::ActionInterval* picture, eng::ActionInterval* ground,
                  void (Plane::*then)(eng::Node*, void*));
    void resetParts();

    eng::Sprite* shadow = nullptr;
    int phase = kAtStand;
};
