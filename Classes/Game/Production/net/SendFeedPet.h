#pragma once
// A pet eats from a tray (command 16005): int pet server id, int server id of the house it eats at.
#include "Network/packet/CPacket.h"

class SendFeedPet : public CPacket {
  public:
    SendFeedPet();
    void putData(int petAutoId, int houseAutoId);
};
