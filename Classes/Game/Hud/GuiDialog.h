#pragma once
#include "Gui/CMessageBox.h"
#include "Gui/MessageBoxListener.h"

// Declared for the screen manager and the session; the main HUD and common dialogs feature builds it.
class GuiDialog : public CMessageBox, public MessageBoxListener {
public:
    void initGUI() override;
    void onActionMessageBox(BaseGUI* box, MessageActionId id) override;
    void showDialogExitGame();
    void showDialogConnectionError();
    void showDialogUpdateVersion();
    void showDialogMaintain(const char* text);
};
