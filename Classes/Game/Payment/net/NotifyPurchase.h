#pragma once
// Pushed after any credited purchase (command 1035): the kind ("gold", anything else is ruby), the
// gold balance and the ruby balance (int32 each).
#include <string>

#include "Network/packet/CPacket.h"

class NotifyPurchase : public CPacket {
  public:
    NotifyPurchase(const char* payload, int length);
    void readData();

    std::string kind;
    int gold = 0;
    int ruby = 0;
};
