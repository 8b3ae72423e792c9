#pragma once
// The founding reply (command 23004): the new own guild's id.
#include "Network/packet/CPacket.h"

class ReceiveCreateGuild : public CPacket {
  public:
    ReceiveCreateGuild(const char* payload, int length);
    void readData();

    int guildId = 0;
};
