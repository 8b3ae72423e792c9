#pragma once
// The answer to a combo recovery (command 22016): the header alone.
#include "Network/packet/CPacket.h"

class ReceiveRecoverCombo : public CPacket {
  public:
    using CPacket::CPacket;
    void readData() { parseHeader(); }
};
