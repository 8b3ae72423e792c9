#pragma once
// Reply to 22001: the reindeer's fullness and threshold, and the window's food-selection start, feeding
// start and end (game-clock seconds).
#include "Network/packet/CPacket.h"

class ReceiveNoelEventStatic : public CPacket {
  public:
    ReceiveNoelEventStatic(const char* payload, int length) : CPacket(payload, length) {}
    void readData();

    int progress = 0;
    int threshold = 0;
    int selectStart = 0;
    int feedStart = 0;
    int windowEnd = 0;
};
