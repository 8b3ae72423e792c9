#pragma once
// Request 22006: spends candy on gift bag 1, 2 or 3.
#include "Network/packet/CPacket.h"

class SendSelectNoelBonus : public CPacket {
  public:
    SendSelectNoelBonus();
    void putData(int bag);
};
