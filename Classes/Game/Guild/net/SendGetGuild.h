#pragma once
// Asks for the member list of a guild (command 23003): int32 guild id.
#include "Network/packet/CPacket.h"

class SendGetGuild : public CPacket {
  public:
    SendGetGuild();
    void putData(int guildId);
};
