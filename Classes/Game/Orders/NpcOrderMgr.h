#pragma once
// The truck board and the visitor orders.

class NpcOrderMgr {
public:
    void updateTime();
    void clean();
    void sendGetDataOrderNpc();
    void sendGetDataOrderNeighbor();
};

extern NpcOrderMgr* npcOrderMgr;
