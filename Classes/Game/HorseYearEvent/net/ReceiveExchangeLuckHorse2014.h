#pragma once
// Reply to 22010: the envelope received and the number to add to its stock.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveExchangeLuckHorse2014 : public CPacket {
  public:
    ReceiveExchangeLuckHorse2014(const char* payload, int length) : CPacket(payload, length) {}
    void readData();

    std::string itemId;
    int count = 0;
};
