#pragma once
// Reply to 22002: the player's Christmas score and unspent candy.
#include "Network/packet/CPacket.h"

class ReceiveMyNoelEventInfo : public CPacket {
  public:
    ReceiveMyNoelEventInfo(const char* payload, int length) : CPacket(payload, length) {}
    void readData();

    int score = 0;
    int candy = 0;
};
