/*
 * Labels a yes/no box as retry and exit and registers the box as its own listener, so the answer
 * comes back to onActionMessageBox().
 */
#include "Game/Hud/GUIErrorLoadGame.h"

#include "Game.h"
#include "Utility/CCLocalizedString.h"
#include "engine/director/Director.h"

void GUIErrorLoadGame::initGUI() {
    CMessageBox::initGUI();
    setButtonText(MESSAGE_BUTTON_YES, CCLocalizedString("text_try_cmd", "text_try_cmd").c_str());
    setButtonText(MESSAGE_BUTTON_NO, CCLocalizedString("text_exit_game_cmd", "text_exit_game_cmd").c_str());
}

bool GUIErrorLoadGame::onTouchBegan(eng::Touch*, eng::Event*) {
    return true;
}

void GUIErrorLoadGame::showError(const char* key) {
    setContent(CCLocalizedString(key, key).c_str());
    showYesNo(this);
}

void GUIErrorLoadGame::onActionMessageBox(BaseGUI*, MessageActionId id) {
    // Every action but yes ends the game. After a yes, connectToServer() runs only if reconnect()
    // returns false.
    if (id != MESSAGE_ACTION_YES) {
        eng::Director::getInstance()->end();
        return;
    }
    // The half-loaded farm is cleaned first: a handshake is only answered with no load under way.
    if (game && !game->reconnect()) game->connectToServer();
}
