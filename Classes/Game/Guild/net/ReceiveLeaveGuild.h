#pragma once
// A member left (reply and push 23008): who left and who leads afterwards.
#include "Network/packet/CPacket.h"

class ReceiveLeaveGuild : public CPacket {
  public:
    ReceiveLeaveGuild(const char* payload, int length);
    void readData();

    int userId = 0;
    int leaderId = 0;
};
