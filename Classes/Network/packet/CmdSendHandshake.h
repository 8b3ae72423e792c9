#pragma once
// Handshake (command 0), sent as soon as a socket connects: an empty text and the marker 111.
#include <string>

#include "Network/packet/CPacket.h"

class CmdSendHandshake : public CPacket {
  public:
    CmdSendHandshake();
    void putData();
};
