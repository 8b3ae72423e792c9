#include "Game/Hud/GuiDialog.h"

void GuiDialog::initGUI() {
    CMessageBox::initGUI();
}

void GuiDialog::onActionMessageBox(BaseGUI* box, MessageActionId id) {}

void GuiDialog::showDialogExitGame() {}

void GuiDialog::showDialogConnectionError() {}

void GuiDialog::showDialogUpdateVersion() {}

void GuiDialog::showDialogMaintain(const char* text) {}
