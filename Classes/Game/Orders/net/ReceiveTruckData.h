#pragma once
// Reply to 10010: what the order truck brings. Also made locally, empty, to load a board order's reward
// onto the truck; such an object carries no percents and no extras.
#include "Network/packet/CPacket.h"

class ReceiveTruckData : public CPacket {
  public:
    ReceiveTruckData();
    ReceiveTruckData(const char* payload, int length);
    void readData();

    int gold = 0;
    int exp = 0;
    int goldPercent = 0;
    int expPercent = 0;
    int unused = 0;
    int extraGold = 0;
    int extraExp = 0;
    // gold x percent / 100 and exp x percent / 100, as the server states them.
    int goldBonus = 0;
    int expBonus = 0;
};
