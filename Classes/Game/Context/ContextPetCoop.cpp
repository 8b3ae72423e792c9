#include "Game/Context/ContextPetCoop.h"

void ContextPetCoop::initGUI() {
    hide();
}
