#include "Game/Deco/ContextDecoEff.h"

void ContextDecoEff::initGUI() {
    hide();
}

void ContextDecoEff::initWithDecoItem(DecoItem*) {}

void ContextDecoEff::updateTime() {}
