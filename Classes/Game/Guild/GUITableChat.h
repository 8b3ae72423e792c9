#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the guilds and guild chat feature builds it.
class GUITableChat : public BaseGUI {
public:
    void initGUI() override;
    bool isShow();
    void setShowChat(bool open);

private:
    bool showChat = false;
};
