#pragma once
// Reply with the price tables (command 1036): six JSON texts, each from a money price (decimal text)
// to the amount it buys, then the money per ruby of the bank link (int32).
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveInfoExchange : public CPacket {
  public:
    ReceiveInfoExchange(const char* payload, int length);
    void readData();

    std::string smsRuby;
    std::string cardRuby;
    std::string pcardRuby;
    std::string cardGold;
    std::string smsGold;
    std::string pcardGold;
    int moneyPerRuby = 0;
};
