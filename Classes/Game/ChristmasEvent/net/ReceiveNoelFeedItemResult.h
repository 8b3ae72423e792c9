#pragma once
// Reply to 22005: the candy the feeding earned (error byte set: the feeding was refused).
#include "Network/packet/CPacket.h"

class ReceiveNoelFeedItemResult : public CPacket {
  public:
    ReceiveNoelFeedItemResult(const char* payload, int length) : CPacket(payload, length) {}
    void readData();

    int candy = 0;
};
