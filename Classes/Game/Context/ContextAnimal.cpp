#include "Game/Context/ContextAnimal.h"

void ContextAnimal::initGUI() {
    hide();
}
