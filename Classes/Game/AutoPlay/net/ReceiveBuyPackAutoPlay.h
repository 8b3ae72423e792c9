#pragma once
// Reply to 20021: the new end time of the helper the pack was bought for (1 dog care, 2 UFO).
#include "Network/packet/CPacket.h"

class ReceiveBuyPackAutoPlay : public CPacket {
  public:
    ReceiveBuyPackAutoPlay(const char* payload, int length);
    void readData();

    int timeEnd = 0;
    int kind = 0;
};
