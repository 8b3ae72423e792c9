#include "Game/Production/Animal.h"

void Animal::hungry() {}

void Animal::idle() {}
