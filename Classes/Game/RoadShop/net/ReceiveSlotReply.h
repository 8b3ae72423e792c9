#pragma once
// A road-side shop reply whose body is one slot number (int8); the header's error byte says whether
// the action went through.
#include "Network/packet/CPacket.h"

class ReceiveSlotReply : public CPacket {
  public:
    ReceiveSlotReply(const char* payload, int length);
    void readData();

    int slot = -1;
    bool namesSlot = false;  // the slot was in the body
};
