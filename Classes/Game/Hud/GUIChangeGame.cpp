#include "Game/Hud/GUIChangeGame.h"

void GUIChangeGame::initGUI() {
    CMessageBox::initGUI();
}

void GUIChangeGame::onActionMessageBox(BaseGUI* box, MessageActionId id) {}

void GUIChangeGame::showNewGame(std::string name, int level, int userId, char platform) {}
