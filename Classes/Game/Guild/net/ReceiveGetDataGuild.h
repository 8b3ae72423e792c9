#pragma once
// The player's guild state (command 23011): guild-house build start (below 0 locked, 0 open,
// above 0 building since), own guild id, name, logo and required player level.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveGetDataGuild : public CPacket {
  public:
    ReceiveGetDataGuild(const char* payload, int length);
    void readData();

    int builtSince = 0;
    int guildId = 0;
    std::string name;
    int logo = 0;
    int levelRequire = 0;
};
