#pragma once
// A player asks to join (reply and push 23006): user id, level, avatar, name.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveJoinGuild : public CPacket {
  public:
    ReceiveJoinGuild(const char* payload, int length);
    void readData();

    int userId = 0;
    int level = 0;
    std::string avatar;
    std::string name;
};
