#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the main HUD and common dialogs feature builds it.
class GUIReiceiveGift : public BaseGUI {
public:
    void initGUI() override;
    // The icon file of a reward item, the game-wide rule of every screen that shows rewards.
    static std::string getIconName(const std::string& itemId);
};
