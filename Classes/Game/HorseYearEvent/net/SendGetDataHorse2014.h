#pragma once
// Request 22011: the player's stock of event items and envelopes; the body is an empty string.
#include <string>

#include "Network/packet/CPacket.h"

class SendGetDataHorse2014 : public CPacket {
  public:
    SendGetDataHorse2014();
    void putData(const std::string& unused);
};
