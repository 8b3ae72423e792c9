#pragma once
// Puts an item on sale in the guild shop (command 23016): string item id, int32 count,
// int32 price in gold, int32 own guild id, int32 slot.
#include <string>

#include "Network/packet/CPacket.h"

class SendSellItemGuild : public CPacket {
  public:
    SendSellItemGuild();
    void putData(const std::string& itemId, int count, int price, int guildId, int slot);
};
