#include "Game/GameWorld.h"

int GameWorld::getNumModelByType(int, std::string) {
    return 0;
}
int GameWorld::getNumPetByType(int, std::string) {
    return 0;
}
bool GameWorld::hasCropInMap(std::string) {
    return false;
}
OrderTable* GameWorld::getOrderTable() {
    return nullptr;
}
void GameWorld::updateTime(float) {}
void GameWorld::startCreateNPC() {}
