#pragma once
// Opens the built zoo gate (command 24007); empty body.
#include "Network/packet/CPacket.h"

class SendFinishUnlockAnimal : public CPacket {
  public:
    SendFinishUnlockAnimal();
    void putData();
};
