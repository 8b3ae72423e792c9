#pragma once
// Buys a slot of another player's road-side shop (command 11003): owner's user id, slot, and whether
// the missing gold was bought with ruby.
#include "Network/packet/CPacket.h"

class SendRequestBuyRoadsideItem : public CPacket {
  public:
    SendRequestBuyRoadsideItem();
    void putData(int ownerId, char slot, bool boughtWithRuby);
};
