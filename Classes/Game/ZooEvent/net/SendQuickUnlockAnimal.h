#pragma once
// Finishes the zoo gate's building time for rubies (command 24006); empty body.
#include "Network/packet/CPacket.h"

class SendQuickUnlockAnimal : public CPacket {
  public:
    SendQuickUnlockAnimal();
    void putData();
};
