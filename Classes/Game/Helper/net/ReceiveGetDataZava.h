#pragma once
// Reply to 11015: the helper's whole state. The two times come as 64-bit values of which the low 32
// bits are kept.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveGetDataZava : public CPacket {
  public:
    static constexpr int kOffers = 3;

    ReceiveGetDataZava(const char* payload, int length);
    void readData();

    int timeExpire = 0;
    int timeWaitAction = 0;
    std::string itemRequest;
    short nums[kOffers] = {};
    short prices[kOffers] = {};
    std::string itemStore;
    short numItemStore = 0;
    char hireFree = 0;
    int priceRuby[kOffers] = {};
    int hours[kOffers] = {};
    int discount[kOffers] = {};
};
