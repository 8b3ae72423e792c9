#pragma once
// A drop on the mine map: its icon bounces three times on the ground, waits, then flies to the HUD
// counter of its kind like a reward flight.
#include "Effect/EffHarvestFly.h"

class EffectDropMineMap : public EffHarvestFly {
  public:
    void creatEff(const eng::Point& point, const std::string& itemId, int count, int layer);
    void creatEffFly(eng::Node* node, void* data) override;

  protected:
    float faceInTime() const override { return 0.05f; }
    // A pickaxe dropped on the mine is a warehouse item.
    bool usesStationKind() const override { return false; }
    // The signed bounce direction and the pause before the flight.
    virtual float bounceDirection();
    virtual float pauseBeforeFlight() const { return 0.5f; }
};
