#pragma once
#include "Gui/BaseGUI.h"

class BeehiveTreeObject;

// Declared for the screen manager and the session; the bees and honey feature builds it.
class GuiUpgradeBeehive : public BaseGUI {
  public:
    void initGUI() override;
    void showGui(BeehiveTreeObject* tree);
};
