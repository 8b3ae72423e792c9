#pragma once
// Asks for the join requests of the own guild (command 23012): int32 own guild id.
#include "Network/packet/CPacket.h"

class SendGetListMemberRequire : public CPacket {
  public:
    SendGetListMemberRequire();
    void putData(int guildId);
};
