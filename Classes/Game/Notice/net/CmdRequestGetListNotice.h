#pragma once
// Asks for the player's notices (command 9013): int32 the store type.
#include "Network/packet/CPacket.h"

class CmdRequestGetListNotice : public CPacket {
  public:
    CmdRequestGetListNotice();
    void putData(int storeType);
};
