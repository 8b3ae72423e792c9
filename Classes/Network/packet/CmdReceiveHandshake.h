#pragma once
// Handshake reply (command 0): one text that nothing reads, kept to stay in step with the wire.
#include <string>

#include "Network/packet/CPacket.h"

class CmdReceiveHandshake : public CPacket {
  public:
    CmdReceiveHandshake(const char* payload, int length);
    void readData();

    std::string text;
};
