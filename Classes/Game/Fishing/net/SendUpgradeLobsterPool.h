#pragma once
// Raises the lobster pool's level (command 17007): whether the missing gold was just bought with ruby.
#include "Network/packet/CPacket.h"

class SendUpgradeLobsterPool : public CPacket {
  public:
    SendUpgradeLobsterPool();
    void putData(bool bought);
};
