#include "Game/MineBox/ContextMonster.h"

void ContextMonster::initGUI() {
    hide();
}
