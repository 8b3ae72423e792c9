#include "Game/Shop/GuiBuyDiscount.h"

void GuiBuyDiscount::initGUI() {
    hide();
}
