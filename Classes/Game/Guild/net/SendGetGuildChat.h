#pragma once
// Asks the chat server for the own guild's recent lines (command 23023): int32 own guild id.
#include "Network/packet/CPacket.h"

class SendGetGuildChat : public CPacket {
  public:
    SendGetGuildChat();
    void putData(int guildId);
};
