#pragma once
// Request 11014: collects the bought item from the tray.
#include "Network/packet/CPacket.h"

class SendCollectItemHireZava : public CPacket {
  public:
    SendCollectItemHireZava();
    void putData();
};
