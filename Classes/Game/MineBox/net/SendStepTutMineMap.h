#pragma once
// The mine tutorial's step index just reached (command 7017).
#include "Network/packet/CPacket.h"

class SendStepTutMineMap : public CPacket {
  public:
    SendStepTutMineMap();
    void putData(int step);
};
