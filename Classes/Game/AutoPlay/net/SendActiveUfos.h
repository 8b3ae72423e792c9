#pragma once
// Request 20024: activates the UFO for the first time.
#include "Network/packet/CPacket.h"

class SendActiveUfos : public CPacket {
  public:
    SendActiveUfos();
    void putData();
};
