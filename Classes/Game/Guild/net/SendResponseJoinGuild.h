#pragma once
// Answers a join request (command 23025): int32 own guild id, int32 requester user id,
// int8 1 accept or 0 reject.
#include "Network/packet/CPacket.h"

class SendResponseJoinGuild : public CPacket {
  public:
    SendResponseJoinGuild();
    void putData(int guildId, int userId, bool accept);
};
