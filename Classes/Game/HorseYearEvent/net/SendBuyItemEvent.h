#pragma once
// Request 22009: buys units of an event item or an envelope with ruby.
#include <string>

#include "Network/packet/CPacket.h"

class SendBuyItemEvent : public CPacket {
  public:
    SendBuyItemEvent();
    void putData(const std::string& item, int count);
};
