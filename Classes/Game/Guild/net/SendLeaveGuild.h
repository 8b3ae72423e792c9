#pragma once
// Leaves the own guild (command 23008): int32 own guild id.
#include "Network/packet/CPacket.h"

class SendLeaveGuild : public CPacket {
  public:
    SendLeaveGuild();
    void putData(int guildId);
};
