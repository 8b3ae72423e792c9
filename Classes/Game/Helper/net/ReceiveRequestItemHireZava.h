#pragma once
// Reply to 11012: the time from which the helper may find again and the three buy offers (count and
// gold price) for the requested item.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveRequestItemHireZava : public CPacket {
  public:
    static constexpr int kOffers = 3;

    ReceiveRequestItemHireZava(const char* payload, int length);
    void readData();

    int timeWaitAction = 0;
    std::string itemId;
    short nums[kOffers] = {};
    short prices[kOffers] = {};
};
