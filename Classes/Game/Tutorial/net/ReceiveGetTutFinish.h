#pragma once
// Answer to 1042: byte, non-zero when the tutorial is over for this player.
#include "Network/packet/CPacket.h"

class ReceiveGetTutFinish : public CPacket {
  public:
    ReceiveGetTutFinish(const char* payload, int length) : CPacket(payload, length) {}
    void readData();

    bool finished = false;
};
