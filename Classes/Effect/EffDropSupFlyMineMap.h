#pragma once
// One of the eight small extra pieces of a gold or exp drop on the mine map: no label, alternate
// bounce sides, and for the counters' kinds handed to the effect manager's release list on arrival.
#include "Effect/EffectDropMineMap.h"

class EffDropSupFlyMineMap : public EffectDropMineMap {
  public:
    void creatEff(const eng::Point& point, const std::string& itemId, int count, int layer);

    int pieceIndex = 0;

  protected:
    float bounceDirection() override;
    float pauseBeforeFlight() const override { return 0.3f; }
    void finished(int kind) override;
    bool bubblesIcon(int kind) const override { return kind != kGold && kind != kExp; }
};
