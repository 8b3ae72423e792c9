#pragma once
// Request 11013: buys one of the three offers for the requested item; withRuby marks gold just bought with
// ruby.
#include "Network/packet/CPacket.h"

class SendBuyItemHireZava : public CPacket {
  public:
    SendBuyItemHireZava();
    void putData(int index, bool withRuby);
};
