#pragma once
// Whether friends may visit the own farm (command 1031): one byte, 1 allowed, 0 forbidden.
#include "Network/packet/CPacket.h"

class SendSetPermitVisitFriend : public CPacket {
  public:
    SendSetPermitVisitFriend();
    void putData(int permit);
};
