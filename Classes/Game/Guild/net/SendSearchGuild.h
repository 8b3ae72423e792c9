#pragma once
// Searches guilds by name (command 23050): string search text, as typed.
#include <string>

#include "Network/packet/CPacket.h"

class SendSearchGuild : public CPacket {
  public:
    SendSearchGuild();
    void putData(const std::string& text);
};
