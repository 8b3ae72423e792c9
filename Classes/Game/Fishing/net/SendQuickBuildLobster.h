#pragma once
// Ends the lobster machine's build at once for ruby (command 17012); no data of its own.
#include "Network/packet/CPacket.h"

class SendQuickBuildLobster : public CPacket {
  public:
    SendQuickBuildLobster();
    void putData();
};
