#include "Game/Payment/GUIExchangeGold.h"

void GUIExchangeGold::initGUI() {
    hide();
}
