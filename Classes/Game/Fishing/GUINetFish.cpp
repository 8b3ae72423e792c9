#include "Game/Fishing/GUINetFish.h"

void GUINetFish::initGUI() {
    hide();
}
