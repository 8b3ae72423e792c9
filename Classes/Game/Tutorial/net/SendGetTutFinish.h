#pragma once
// Asks whether the tutorial is over for this player (command 1042): int32, always 1.
#include "Network/packet/CPacket.h"

class SendGetTutFinish : public CPacket {
  public:
    SendGetTutFinish();
    void putData();
};
