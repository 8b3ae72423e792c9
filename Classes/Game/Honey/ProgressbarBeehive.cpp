#include "Game/Honey/ProgressbarBeehive.h"

void ProgressbarBeehive::initGUI() {
    hide();
}

void ProgressbarBeehive::initWithModelAction(BeehiveTreeModel* model, int beehiveIndex) {
    tree = model;
    index = beehiveIndex;
}

void ProgressbarBeehive::setTimeOnProgress() {}
