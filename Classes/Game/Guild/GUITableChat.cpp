#include "Game/Guild/GUITableChat.h"

void GUITableChat::initGUI() {
    hide();
}

bool GUITableChat::isShow() {
    return showChat;
}

void GUITableChat::setShowChat(bool open) { showChat = open; }
