#pragma once
// Ends the dock's repair at once for ruby (command 17008); no data of its own.
#include "Network/packet/CPacket.h"

class SendQuickBuildFishTent : public CPacket {
  public:
    SendQuickBuildFishTent();
    void putData();
};
