#pragma once
#include <string>

#include "Gui/CMessageBox.h"
#include "Gui/MessageBoxListener.h"

// Declared for the screen manager and the session; the main HUD and common dialogs feature builds it.
class GUIChangeGame : public CMessageBox, public MessageBoxListener {
public:
    void initGUI() override;
    void onActionMessageBox(BaseGUI* box, MessageActionId id) override;
    void showNewGame(std::string name, int level, int userId, char platform);
};
