#pragma once
// What a spin of the lucky wheel won (command 9021): the item id ("respin", "jack" or a reward) and
// its count.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveSpinCar : public CPacket {
  public:
    ReceiveSpinCar(const char* payload, int length);
    void readData();

    std::string itemId;
    int count = 0;
};
