#include "Game/Honey/Bee_Config.h"

int Bee_Config::getPrice(int) const {
    return 0;
}
