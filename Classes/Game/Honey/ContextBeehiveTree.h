#pragma once
#include "Gui/BaseGUI.h"

class BeehiveTreeModel;

// Declared for the screen manager and the session; the bees and honey feature builds it.
class ContextBeehiveTree : public BaseGUI {
public:
    void initGUI() override;
    void initWithBeehiveTree(BeehiveTreeModel* tree);
};
