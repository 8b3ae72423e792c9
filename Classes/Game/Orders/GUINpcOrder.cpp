#include "Game/Orders/GUINpcOrder.h"

void GUINpcOrder::initGUI() {
    hide();
}
