#include "Game/Shop/GuiBuyDiscount.h"

void GuiBuyDiscount::initGUI() {
    hide();
}

void GuiBuyDiscount::show(NewspaperAdsItem*) {}

void GuiBuyDiscount::buySuccess() {}
