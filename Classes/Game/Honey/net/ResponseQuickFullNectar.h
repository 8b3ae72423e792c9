#pragma once
// A beehive was filled with ruby (command 20012): beehive index, tree auto id.
#include "Network/packet/CPacket.h"

class ResponseQuickFullNectar : public CPacket {
  public:
    ResponseQuickFullNectar(const char* payload, int length);
    void readData();

    int beehiveIndex = -1;
    int treeAutoId = -1;
};
