#pragma once
// Request 9018: opens the offered lucky box; the body tells whether that is a visited farm (1) or the own
// (0).
#include "Network/packet/CPacket.h"

class SendReceiveLuckyBox : public CPacket {
  public:
    SendReceiveLuckyBox();
    void putData(bool isFriendFarm);
};
