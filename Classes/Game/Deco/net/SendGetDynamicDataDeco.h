#pragma once
// Request for the start times of the placed decorations' effects (command 15004): int 1.
#include "Network/packet/CPacket.h"

class SendGetDynamicDataDeco : public CPacket {
  public:
    SendGetDynamicDataDeco();
    void putData();
};
