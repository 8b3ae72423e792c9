#pragma once
// Reply to an animal or pet put into its house (commands 3003, 16004): int server id, int x, int y of
// the house's tile.
#include "Network/packet/CPacket.h"

class ReceivePutNewAnimalInCoop : public CPacket {
  public:
    ReceivePutNewAnimalInCoop(const char* payload, int length);
    // A body shorter than its three ints marks the reply short (readReply drops it).
    void readData();

    int autoId = -1;
    int x = 0;
    int y = 0;
};
