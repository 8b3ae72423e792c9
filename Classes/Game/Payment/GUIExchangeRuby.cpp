#include "Game/Payment/GUIExchangeRuby.h"

void GUIExchangeRuby::initGUI() {
    hide();
}
