#pragma once
// Changes the own guild's data (command 23018): int32 own guild id, int32 required player
// level, int16 logo, int8 paid with ruby, string name.
#include <string>

#include "Network/packet/CPacket.h"

class SendEditInfoGuild : public CPacket {
  public:
    SendEditInfoGuild();
    void putData(int guildId, int levelRequire, int logo, bool withRuby, const std::string& name);
};
