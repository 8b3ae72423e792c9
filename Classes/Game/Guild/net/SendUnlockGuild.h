#pragma once
// Pays for building the guild house (command 23009): int8 paid with ruby.
#include "Network/packet/CPacket.h"

class SendUnlockGuild : public CPacket {
  public:
    SendUnlockGuild();
    void putData(bool withRuby);
};
