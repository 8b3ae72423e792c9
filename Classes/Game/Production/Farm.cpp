#include "Game/Production/Farm.h"

void Farm::setImageFarm() {}
