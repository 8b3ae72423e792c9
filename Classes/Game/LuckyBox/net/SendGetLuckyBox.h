#pragma once
// Request 9017: asks whether a lucky box is offered on the farm on screen; the body tells whether that is a
// visited farm (1) or the own (0).
#include "Network/packet/CPacket.h"

class SendGetLuckyBox : public CPacket {
  public:
    SendGetLuckyBox();
    void putData(bool isFriendFarm);
};
