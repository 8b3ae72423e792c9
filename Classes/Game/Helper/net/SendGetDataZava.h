#pragma once
// Request 11015: the helper's whole state.
#include "Network/packet/CPacket.h"

class SendGetDataZava : public CPacket {
  public:
    SendGetDataZava();
    void putData();
};
