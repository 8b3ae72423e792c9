#pragma once
// Buys an offer of the guild shop (command 23017): int32 own guild id, int32 slot, int8 paid
// with ruby, int32 price in gold.
#include "Network/packet/CPacket.h"

class SendBuyItemGuild : public CPacket {
  public:
    SendBuyItemGuild();
    void putData(int guildId, int slot, bool withRuby, int price);
};
