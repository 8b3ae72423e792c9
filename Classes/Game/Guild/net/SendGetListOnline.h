#pragma once
// Asks the chat server which members are online (command 23051): int32 own guild id.
#include "Network/packet/CPacket.h"

class SendGetListOnline : public CPacket {
  public:
    SendGetListOnline();
    void putData(int guildId);
};
