#pragma once
#include "Gui/BaseGUI.h"

class BeehiveTreeModel;

// Declared for the screen manager and the session; the bees and honey feature builds it.
class ProgressbarBeehive : public BaseGUI {
  public:
    void initGUI() override;
    void initWithModelAction(BeehiveTreeModel* tree, int beehiveIndex);
    // Whether the popup shows that beehive of its tree.
    bool isBeehiveControlling(int beehiveIndex) const { return tree && index == beehiveIndex; }
    void setTimeOnProgress();

  private:
    BeehiveTreeModel* tree = nullptr;
    int index = -1;
};
