#pragma once
// A chest of the mine map opened (command 7007): its cell.
#include "Network/packet/CPacket.h"

class SendReceiveGiftMineMap : public CPacket {
  public:
    SendReceiveGiftMineMap();
    void putData(int x, int y);
};
