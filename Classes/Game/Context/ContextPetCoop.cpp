#include "Game/Context/ContextPetCoop.h"

void ContextPetCoop::initGUI() {
    hide();
}

void ContextPetCoop::initWithPetCoop(PetCoop*) {}
