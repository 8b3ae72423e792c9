#pragma once
// Tells the server that a store was upgraded (command 9004); its body is the store type, 1 silo or
// 2 warehouse. The server's answer is not examined.
#include "Network/packet/CPacket.h"

class SendUpgradeStorage : public CPacket {
  public:
    SendUpgradeStorage();
    void putData(int storeType);
};
