#pragma once
// Clears a forest item from the map (command 7002): its server id (int32), then 1 when its tool was
// just bought with ruby, else 0 (byte). The answer is not read.
#include "Network/packet/CPacket.h"

class SendClearMapItem : public CPacket {
  public:
    SendClearMapItem();
    void putData();

    int serverId = 0;
    char bought = 0;
};
