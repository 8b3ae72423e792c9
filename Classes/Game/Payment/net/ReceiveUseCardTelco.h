#pragma once
// The home market's card result (command 1017): the kind ("gold" or "ruby").
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveUseCardTelco : public CPacket {
  public:
    ReceiveUseCardTelco(const char* payload, int length);
    void readData();

    std::string kind;
};
