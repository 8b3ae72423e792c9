#pragma once
// Asks for the fishing data of the own farm (command 17001); no data of its own.
#include "Network/packet/CPacket.h"

class SendGetFishingData : public CPacket {
  public:
    SendGetFishingData();
    void putData();
};
