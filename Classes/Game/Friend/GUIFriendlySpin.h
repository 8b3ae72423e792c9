#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the friends, visits and social login feature builds it.
class GUIFriendlySpin : public BaseGUI {
public:
    void initGUI() override;
};
