#pragma once
// Finishes the repaired dock (command 17003); no data of its own.
#include "Network/packet/CPacket.h"

class SendFinishFishTent : public CPacket {
  public:
    SendFinishFishTent();
    void putData();
};
