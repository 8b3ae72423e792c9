#pragma once
// Request 9019: gives the offered lucky box up; the body tells whether that is a visited farm (1) or the own
// (0).
#include "Network/packet/CPacket.h"

class SendCancelLuckyBox : public CPacket {
  public:
    SendCancelLuckyBox();
    void putData(bool isFriendFarm);
};
