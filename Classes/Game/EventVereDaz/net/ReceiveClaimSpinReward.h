#pragma once
// The answer to the claim of the chosen pack prizes (command 22023): the header alone.
#include "Network/packet/CPacket.h"

class ReceiveClaimSpinReward : public CPacket {
  public:
    using CPacket::CPacket;
    void readData() { parseHeader(); }
};
