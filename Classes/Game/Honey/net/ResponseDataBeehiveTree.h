#pragma once
// The farm's beehive tree (command 20010): level, nectar total, logic position, auto id, then its
// beehives, each with its nectar and its bees.
#include <vector>

#include "Network/packet/CPacket.h"

struct Bee_Data {
    // 0 idle, 1 working.
    int state = 0;
    int targetFlowerAutoId = -1;
    // Game-clock seconds; the wire's 64-bit time keeps its low 32 bits.
    int busyUntil = 0;
    // Position in the beehive's list.
    int index = 0;
};

struct Beehive_Data {
    int nectar = 0;
    // Position in the tree's list.
    int index = 0;
    std::vector<Bee_Data> bees;
};

struct Beehive_Tree_Data {
    int level = 0;
    int nectarTotal = 0;
    int x = 0;
    int y = 0;
    int autoId = 0;
    std::vector<Beehive_Data> beehives;
};

class ResponseDataBeehiveTree : public CPacket {
  public:
    ResponseDataBeehiveTree(const char* payload, int length);
    // Reads the one tree; a body that runs short marks the buffer (readPastEnd) and the consumer drops it.
    void readData();

    // Always one entry after readData.
    std::vector<Beehive_Tree_Data> trees;
};
