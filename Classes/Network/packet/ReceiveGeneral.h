#pragma once
// A reply whose whole answer is its header (controller id, command id, error code).
#include "Network/packet/CPacket.h"

class ReceiveGeneral : public CPacket {
  public:
    ReceiveGeneral(const char* payload, int length);
    void readData();
};
