#pragma once
// A bought spin of the lucky wheel (command 9022): the price the server took and the next price.
#include "Network/packet/CPacket.h"

class ReceiveBuySpinCar : public CPacket {
  public:
    ReceiveBuySpinCar(const char* payload, int length);
    void readData();

    int pricePaid = 0;
    int nextPrice = 0;
};
