#pragma once
// Player-information request (command 1001) with the store type.
#include <string>

#include "Network/packet/CPacket.h"

class CmdSendGetPlayerInfo : public CPacket {
  public:
    CmdSendGetPlayerInfo();
    void putData(int storeType);
};
