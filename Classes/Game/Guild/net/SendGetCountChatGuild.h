#pragma once
// Asks the chat server for the unread count (command 23024): int32 own guild id.
#include "Network/packet/CPacket.h"

class SendGetCountChatGuild : public CPacket {
  public:
    SendGetCountChatGuild();
    void putData(int guildId);
};
