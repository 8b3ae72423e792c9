#pragma once
// A beehive's honey was collected (command 20005): beehive index, tree auto id.
#include "Network/packet/CPacket.h"

class ResponseCollectHoney : public CPacket {
  public:
    ResponseCollectHoney(const char* payload, int length);
    void readData();

    int beehiveIndex = -1;
    int treeAutoId = -1;
};
