#pragma once
// Pushed when the first purchase earned the first-payment bonus (command 1056): its rubies (int32).
#include "Network/packet/CPacket.h"

class NotifyFirstPay : public CPacket {
  public:
    NotifyFirstPay(const char* payload, int length);
    void readData();

    int ruby = 0;
};
