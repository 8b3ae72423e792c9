#include "Game/Guild/GUITableGuild.h"

void GUITableGuild::initGUI() {
    hide();
}
