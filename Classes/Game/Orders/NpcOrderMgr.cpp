#include "Game/Orders/NpcOrderMgr.h"

NpcOrderMgr* npcOrderMgr = nullptr;

void NpcOrderMgr::updateTime() {}
void NpcOrderMgr::clean() {}
void NpcOrderMgr::sendGetDataOrderNpc() {}
void NpcOrderMgr::sendGetDataOrderNeighbor() {}
