#pragma once
// A request whose whole body is one byte; the command says what is asked.
#include "Network/packet/CPacket.h"

class SendByteRequest : public CPacket {
  public:
    explicit SendByteRequest(int command);
    void putData(char value);
};
