#pragma once
// The context window of a beehive tree: the honey bag, dragged over full beehives to collect them, and
// a button that opens the tree's upgrade screen.
#include "Game/Context/ContextBase.h"

class BeehiveTreeModel;

class ContextBeehiveTree : public ContextBase {
  public:
    static constexpr int kUpgradeButton = 1000;
    static constexpr int kHoneyBagAction = 3601;
    static constexpr const char* kHoneyBag = "fruit_bag_nectar";

    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void setPosByModel(Model* model) override;
    void doDragItem(eng::Touch* touch, itemContext item) override;
    void doReleaseItem(eng::Touch*, itemContext) override {}

    void initWithBeehiveTree(BeehiveTreeModel* tree);
    // The honey bag usable exactly while the tree has a full beehive; the window may stay open while
    // a beehive fills (a bee comes home, a ruby fill is answered) or is emptied.
    void refreshHoneyBag();
    BeehiveTreeModel* getTree() const { return tree; }
    BaseButton* getUpgradeButton() const { return upgradeButton; }

  private:
    BaseButton* upgradeButton = nullptr;
    BeehiveTreeModel* tree = nullptr;
};
