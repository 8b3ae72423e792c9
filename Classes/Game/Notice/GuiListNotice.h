#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the tutorial, achievements and notices feature builds it.
class GuiListNotice : public BaseGUI {
public:
    void initGUI() override;
};
