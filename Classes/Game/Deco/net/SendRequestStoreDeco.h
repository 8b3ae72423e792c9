#pragma once
// Reports a placed decoration or fence put back into the store (command 15002): int its server id. The
// server's answer is not read.
#include "Network/packet/CPacket.h"

class SendRequestStoreDeco : public CPacket {
  public:
    SendRequestStoreDeco();
    void putData(int autoId);
};
