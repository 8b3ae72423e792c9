#pragma once
// A member was removed (reply and push 23019): their user id.
#include "Network/packet/CPacket.h"

class ReceiveKickMemGuild : public CPacket {
  public:
    ReceiveKickMemGuild(const char* payload, int length);
    void readData();

    int userId = 0;
};
