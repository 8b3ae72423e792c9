#include "Game/MineBox/MineMap.h"

void MineMap::viewDefaultPosition() {}
