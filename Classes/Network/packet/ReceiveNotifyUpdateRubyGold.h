#pragma once
// The ruby count (command 1002) or the gold count (command 1027), pushed or answered: one int64 of
// which the low 32 bits are kept.
#include "Network/packet/CPacket.h"

class ReceiveNotifyUpdateRubyGold : public CPacket {
  public:
    ReceiveNotifyUpdateRubyGold(const char* payload, int length);
    void readData();

    int amount = 0;
};
