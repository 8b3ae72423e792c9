#include "Game/Friend/GUIFriendlySpin.h"

void GUIFriendlySpin::initGUI() {
    hide();
}
