#include "Game/Fishing/GUINetFish.h"

void GUINetFish::initGUI() {
    hide();
}

eng::Point GUINetFish::getPosIndexFish(int) {
    return eng::Point(0, 0);
}
