#include "Game/Production/Coop.h"

bool Coop::canAddAnimal(Animal*) {
    return false;
}

bool Coop::addAnimal(Animal*) {
    return false;
}

bool Coop::canContainTypePet(const std::string&) {
    return false;
}

int Coop::getcurrentPet() {
    return 0;
}

void Coop::setAutoIdAnimal(int) {}

void Coop::arrangeAnimal() {}

int Coop::getMaxTimeRemainOfAnimal() {
    return -1000;
}
