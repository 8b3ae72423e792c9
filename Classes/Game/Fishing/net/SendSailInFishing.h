#pragma once
// Brings a finished boat back (command 17006): the berth index.
#include "Network/packet/CPacket.h"

class SendSailInFishing : public CPacket {
  public:
    SendSailInFishing();
    void putData(int index);
};
