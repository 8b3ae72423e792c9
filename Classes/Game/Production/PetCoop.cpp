#include "Game/Production/PetCoop.h"

bool PetCoop::canAddPet(const std::string&, bool) {
    return false;
}

bool PetCoop::addPet(Pet*) {
    return false;
}

bool PetCoop::canFeed() {
    return false;
}

int PetCoop::getNumPetById(const std::string&) {
    return 0;
}

void PetCoop::processPutFood() {}

void PetCoop::setAutoIdPet(int) {}

void PetCoop::setNumFood(int) {}

void PetCoop::refreshTrayFood() {}
