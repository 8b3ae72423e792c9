#pragma once
// The popup above one beehive of a beehive tree: the tree's name, how much nectar the beehive holds,
// and a ruby button that fills it at once. It closes itself when the beehive is full.
#include "Gui/BaseGUI.h"

class BeehiveTreeModel;
class Progressbar;

class ProgressbarBeehive : public BaseGUI {
  public:
    static constexpr int kRubyButton = 1;

    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;

    void initWithModelAction(BeehiveTreeModel* tree, int beehiveIndex);
    void setTimeOnProgress();
    void setPosByModel(BeehiveTreeModel* tree, int beehiveIndex);
    // Whether the popup shows that beehive index (the tree is not compared).
    bool isBeehiveControlling(int beehiveIndex) const { return beehiveIndex == index; }

    BeehiveTreeModel* getTree() const { return tree; }
    LabelBM* getNameLabel() const { return nameLabel; }
    LabelBM* getNectarLabel() const { return nectarLabel; }
    LabelBM* getPriceLabel() const { return priceLabel; }
    Progressbar* getBar() const { return bar; }
    BaseButton* getRubyButton() const { return rubyButton; }

  private:
    LabelBM* nameLabel = nullptr;
    BeehiveTreeModel* tree = nullptr;
    Progressbar* bar = nullptr;
    LabelBM* nectarLabel = nullptr;
    int index = -1;
    LabelBM* priceLabel = nullptr;
    BaseButton* rubyButton = nullptr;
};
