#pragma once
// The window over a tapped coop (or one of its animals): the animals' food and
// the harvest item, both dragged over the map. The food feeds the hungry
// animals the finger passes in every coop of that food; the harvest item
// collects the ready animals of coops of the same kind.
#include "Game/Context/ContextBase.h"

class Coop;

class ContextCoop : public ContextBase {
  public:
    void doDragItem(eng::Touch* touch, itemContext item) override;
    void doReleaseItem(eng::Touch* touch, itemContext item) override;

    void initWithCoop(Coop* coop);

    // Set when the window opens for a coop and cleared by the first animal fed
    // afterwards; while it is set, feeding without food offers to buy it.
    bool hasBuyOffer() const { return buyOffer; }
    void setBuyOffer(bool value) { buyOffer = value; }

  private:
    static std::string harvestItemOf(const std::string& coopId) { return "harvest_" + coopId; }
    void hideHarvest(const std::string& coopId);

    bool buyOffer = false;
};
