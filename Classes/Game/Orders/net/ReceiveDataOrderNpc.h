#pragma once
// Reply to 10001: the order list as JSON text (an object keyed by slot number), then the kind.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveDataOrderNpc : public CPacket {
  public:
    ReceiveDataOrderNpc(const char* payload, int length);
    void readData();

    std::string json;
    signed char kind = 0;
};
