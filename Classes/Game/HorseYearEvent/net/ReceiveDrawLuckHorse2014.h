#pragma once
// Reply to 22008: short n and n entries (string item id, int count): the prize first, then what the other
// envelopes held.
#include <vector>

#include "Game/HorseYearEvent/ItemObject.h"
#include "Network/packet/CPacket.h"

class ReceiveDrawLuckHorse2014 : public CPacket {
  public:
    ReceiveDrawLuckHorse2014(const char* payload, int length) : CPacket(payload, length) {}
    void readData();

    std::vector<ItemObject> items;
};
