#include "Game/Setting/GuiFeedBack.h"

void GuiFeedBack::initGUI() {
    hide();
}
