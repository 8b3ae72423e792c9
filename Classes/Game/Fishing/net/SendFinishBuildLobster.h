#pragma once
// Finishes the built lobster machine (command 17013); no data of its own.
#include "Network/packet/CPacket.h"

class SendFinishBuildLobster : public CPacket {
  public:
    SendFinishBuildLobster();
    void putData();
};
