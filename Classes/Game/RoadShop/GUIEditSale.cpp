#include "Game/RoadShop/GUIEditSale.h"

void GUIEditSale::initGUI() {
    hide();
}
