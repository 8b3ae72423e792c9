#pragma once
// Asks for the offers of the guild shop (command 23015): int32 own guild id.
#include "Network/packet/CPacket.h"

class SendGetShopGuild : public CPacket {
  public:
    SendGetShopGuild();
    void putData(int guildId);
};
