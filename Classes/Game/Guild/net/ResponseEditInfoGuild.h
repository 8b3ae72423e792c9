#pragma once
// The own guild's edited data (command 23018): required level, logo and name.
#include <string>

#include "Network/packet/CPacket.h"

class ResponseEditInfoGuild : public CPacket {
  public:
    ResponseEditInfoGuild(const char* payload, int length);
    void readData();

    int levelRequire = 0;
    int logo = 0;
    std::string name;
};
