#pragma once
// Reply to 10009: one order as JSON text, its kind and its slot.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveDataNewOrder : public CPacket {
  public:
    ReceiveDataNewOrder(const char* payload, int length);
    void readData();

    std::string json;
    signed char kind = 0;
    signed char slot = 0;
    bool namesSlot = false;  // kind and slot were in the body
};
