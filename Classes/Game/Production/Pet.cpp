#include "Game/Production/Pet.h"

void Pet::setPosRandAddCoop() {}

void Pet::refreshStateInit() {}
