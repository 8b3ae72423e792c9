#pragma once
// Opens the built guild house (command 23013); the body is empty.
#include "Network/packet/CPacket.h"

class SendFinishUnlockGuild : public CPacket {
  public:
    SendFinishUnlockGuild();
    void putData();
};
