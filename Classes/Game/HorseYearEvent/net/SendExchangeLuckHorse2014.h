#pragma once
// Request 22010: trades an envelope's recipe of event items for the envelope.
#include <string>

#include "Network/packet/CPacket.h"

class SendExchangeLuckHorse2014 : public CPacket {
  public:
    SendExchangeLuckHorse2014();
    void putData(const std::string& envelope);
};
