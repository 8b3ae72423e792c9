#pragma once
// Reply with the store products' amounts (command 1039): two JSON texts from product id to amount,
// rubies first, then gold.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveGetInfoIAPPayment : public CPacket {
  public:
    ReceiveGetInfoIAPPayment(const char* payload, int length);
    void readData();

    std::string rubyBySku;
    std::string goldBySku;
};
