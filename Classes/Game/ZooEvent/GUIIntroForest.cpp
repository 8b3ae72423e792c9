#include "Game/ZooEvent/GUIIntroForest.h"

void GUIIntroForest::initGUI() {
    hide();
}
