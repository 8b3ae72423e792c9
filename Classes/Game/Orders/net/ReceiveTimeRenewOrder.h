#pragma once
// Reply to 10003: the deleted order's kind and slot, when its next order may be asked for, and whether
// that is now.
#include "Network/packet/CPacket.h"

class ReceiveTimeRenewOrder : public CPacket {
  public:
    ReceiveTimeRenewOrder(const char* payload, int length);
    void readData();

    signed char kind = 0;
    signed char slot = 0;
    // Game-clock seconds; kept whole, as present-day times need 64 bits.
    long long timeRenew = 0;
    signed char renewNow = 0;

  protected:
    void readRenew();
};
