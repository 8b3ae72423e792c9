#pragma once
// Request 22008: opens one lucky-money envelope of the kind named; the server draws the prize.
#include <string>

#include "Network/packet/CPacket.h"

class SendDrawLuckHorse2014 : public CPacket {
  public:
    SendDrawLuckHorse2014();
    void putData(const std::string& envelope);
};
