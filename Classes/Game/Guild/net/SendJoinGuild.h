#pragma once
// Asks to join a guild (command 23006): int32 guild id.
#include "Network/packet/CPacket.h"

class SendJoinGuild : public CPacket {
  public:
    SendJoinGuild();
    void putData(int guildId);
};
