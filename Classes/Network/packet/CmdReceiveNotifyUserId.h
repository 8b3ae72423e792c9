#pragma once
// The server's word on the player's identity (commands 1004, 1007, 1019): the user id as decimal text
// and the login sign.
#include <string>

#include "Network/packet/CPacket.h"

class CmdReceiveNotifyUserId : public CPacket {
  public:
    CmdReceiveNotifyUserId(const char* payload, int length);
    void readData();

    std::string userId;
    std::string sign;
};
