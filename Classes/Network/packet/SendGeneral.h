#pragma once
// A request whose body is the marker 111; the sender sets the command id (50 is the keep-alive).
#include <string>

#include "Network/packet/CPacket.h"

class SendGeneral : public CPacket {
  public:
    SendGeneral();
    void putData();
};
