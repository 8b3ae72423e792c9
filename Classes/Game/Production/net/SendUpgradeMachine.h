#pragma once
// Raises a machine one upgrade level (command 5007): paid with ruby (byte), machine id (int32).
#include "Network/packet/CPacket.h"

class SendUpgradeMachine : public CPacket {
  public:
    SendUpgradeMachine();
    void putData(int machineId, bool useRuby);
};
