#include "Game/Honey/ContextBeehiveTree.h"

void ContextBeehiveTree::initGUI() {
    hide();
}
