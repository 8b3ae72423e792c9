#pragma once
// Reply to 9017: the offered box's reward (an empty item: no box), its count, and whether opening it
// costs ruby and how much.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveLuckyBox : public CPacket {
  public:
    ReceiveLuckyBox(const char* payload, int length);
    void readData();

    std::string item;
    short count = 0;
    bool needRuby = false;
    int rubyPrice = 0;
};
