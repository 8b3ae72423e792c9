#pragma once
// Harvests a ready lobster (command 17016): the queue slot.
#include "Network/packet/CPacket.h"

class SendHarvestLobster : public CPacket {
  public:
    SendHarvestLobster();
    void putData(int slot);
};
