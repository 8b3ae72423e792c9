#include "Game/Honey/ContextBeehiveTree.h"

void ContextBeehiveTree::initGUI() {
    hide();
}

void ContextBeehiveTree::initWithBeehiveTree(BeehiveTreeModel*) {}
