#include "Game/RoadShop/GUICreatNewSale.h"

void GUICreatNewSale::initGUI() {
    hide();
}
