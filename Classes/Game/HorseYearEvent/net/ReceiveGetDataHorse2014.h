#pragma once
// Reply to 22011: short n and n entries (string item id, int count): the player's whole stock of event items
// and envelopes.
#include <vector>

#include "Game/HorseYearEvent/ItemObject.h"
#include "Network/packet/CPacket.h"

class ReceiveGetDataHorse2014 : public CPacket {
  public:
    ReceiveGetDataHorse2014(const char* payload, int length) : CPacket(payload, length) {}
    void readData();

    std::vector<ItemObject> items;
};
