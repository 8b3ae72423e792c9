#pragma once
// One portion of food into a pet house (command 16003): int house server id, byte paid (1 when the food was
// just bought with ruby).
#include "Network/packet/CPacket.h"

class SendPutFood : public CPacket {
  public:
    SendPutFood();
    void putData(int houseAutoId, char paid);
};
