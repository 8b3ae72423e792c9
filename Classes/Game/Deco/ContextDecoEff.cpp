#include "Game/Deco/ContextDecoEff.h"

void ContextDecoEff::initGUI() {
    hide();
}
