#pragma once
// Reply to 10011: the ticket given with the truck's reward, empty when none.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveTruckDataBonus : public CPacket {
  public:
    ReceiveTruckDataBonus(const char* payload, int length);
    void readData();

    std::string ticket;
};
