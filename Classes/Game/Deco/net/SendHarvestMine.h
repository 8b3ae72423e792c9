#pragma once
// Collects one mined ore (command 9012); its body is one empty text.
#include "Network/packet/CPacket.h"

class SendHarvestMine : public CPacket {
  public:
    SendHarvestMine();
    void putData();
};
