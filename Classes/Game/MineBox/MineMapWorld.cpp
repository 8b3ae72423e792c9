#include "Game/MineBox/MineMapWorld.h"

void MineMapWorld::addPickaxe(int) {}
int MineMapWorld::getPickaxeNum() {
    return 0;
}
void MineMapWorld::updateTime(float) {}
void MineMapWorld::sendGetDataMineMap(bool, bool) {}
void MineMapWorld::clean() {}
void MineMapWorld::initMineWorld() {}
void MineMapWorld::initMapData() {}
void MineMapWorld::visibleGridObj(bool) {}
