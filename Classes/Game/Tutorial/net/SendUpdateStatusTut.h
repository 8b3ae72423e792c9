#pragma once
// Reports the tutorial's last completed step group (command 1006): int16 the group. No answer is read.
#include "Network/packet/CPacket.h"

class SendUpdateStatusTut : public CPacket {
  public:
    SendUpdateStatusTut();
    void putData(int idStep);
};
