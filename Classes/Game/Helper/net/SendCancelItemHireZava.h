#pragma once
// Request 11016: declines the offers for the requested item.
#include "Network/packet/CPacket.h"

class SendCancelItemHireZava : public CPacket {
  public:
    SendCancelItemHireZava();
    void putData();
};
