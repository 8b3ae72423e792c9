#pragma once
// The first-payment offer (command 1055): active (byte, non-zero), gold bonus, minimum level, ruby
// bonus in percent (int32 each), a count (int32) of (item id text, count int32) pairs and the ruby
// amount the offer names (int32). A repeated item id keeps its first count.
#include <map>
#include <string>

#include "Network/packet/CPacket.h"

class ReceivePromoteFirstPay : public CPacket {
  public:
    ReceivePromoteFirstPay(const char* payload, int length);
    void readData();

    bool active = false;
    int goldBonus = 0;
    int minLevel = 0;
    int rubyPercent = 0;
    std::map<std::string, int> items;
    int rubyRequire = 0;
};
