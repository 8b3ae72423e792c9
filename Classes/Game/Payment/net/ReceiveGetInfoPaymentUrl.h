#pragma once
// Reply with the payment switches (command 1038): one JSON text.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveGetInfoPaymentUrl : public CPacket {
  public:
    ReceiveGetInfoPaymentUrl(const char* payload, int length);
    void readData();

    std::string json;
};
