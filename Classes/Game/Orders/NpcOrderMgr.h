#pragma once
// The truck board and the visitor orders.
#include "Game/OrderBoat/OrderBoatMgr.h"

class NpcOrderMgr {
public:
    void updateTime();
    void clean();
    void sendGetDataOrderNpc();
    void sendGetDataOrderNeighbor();
    OrderBoatMgr* getOrderBoatMgr() { return &orderBoatMgr; }

private:
    OrderBoatMgr orderBoatMgr;
};

extern NpcOrderMgr* npcOrderMgr;
