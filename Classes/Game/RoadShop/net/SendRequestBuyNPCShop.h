#pragma once
// Buys a slot of the built-in neighbour's road-side shop (command 11010): slot, and whether the
// missing gold was bought with ruby.
#include "Network/packet/CPacket.h"

class SendRequestBuyNPCShop : public CPacket {
  public:
    SendRequestBuyNPCShop();
    void putData(char slot, bool boughtWithRuby);
};
