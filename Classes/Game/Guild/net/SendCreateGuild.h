#pragma once
// Founds a guild (command 23004): string name, int16 logo, int32 required player level,
// int8 paid with ruby.
#include <string>

#include "Network/packet/CPacket.h"

class SendCreateGuild : public CPacket {
  public:
    SendCreateGuild();
    void putData(const std::string& name, int logo, int levelRequire, bool withRuby);
};
