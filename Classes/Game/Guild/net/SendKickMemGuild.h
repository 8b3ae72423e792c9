#pragma once
// Removes a member from the own guild (command 23019): int32 own guild id, int32 user id.
#include "Network/packet/CPacket.h"

class SendKickMemGuild : public CPacket {
  public:
    SendKickMemGuild();
    void putData(int guildId, int userId);
};
