#pragma once
// A join request was accepted (reply and push 23025): the new member's user id, level,
// avatar and name, the guild id and the guild name.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveResponsetJoinGuild : public CPacket {
  public:
    ReceiveResponsetJoinGuild(const char* payload, int length);
    void readData();

    int userId = 0;
    int level = 0;
    std::string avatar;
    std::string name;
    int guildId = 0;
    std::string guildName;
};
