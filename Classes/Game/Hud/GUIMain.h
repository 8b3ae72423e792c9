#pragma once
#include "Gui/BaseGUI.h"
#include "engine/base/Point.h"

// Declared for the screen manager and the session; the main HUD and common dialogs feature builds it.
class GUIMain : public BaseGUI {
public:
    void initGUI() override;
    eng::Point getPositionOfButtonShop();
    void moveBtnChat();
    void visitFriend();
};
