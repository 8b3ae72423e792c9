#pragma once
// The answer to a pack prize choice (command 22021): the header alone.
#include "Network/packet/CPacket.h"

class ReceiveChoosePackSpinVereDaz : public CPacket {
  public:
    using CPacket::CPacket;
    void readData() { parseHeader(); }
};
