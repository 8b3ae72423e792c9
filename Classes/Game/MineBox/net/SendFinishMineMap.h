#pragma once
// The current mine map is done (command 7015); no body.
#include "Network/packet/CPacket.h"

class SendFinishMineMap : public CPacket {
  public:
    SendFinishMineMap();
    void putData();
};
