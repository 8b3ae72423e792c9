#pragma once
// Finishes the guild house at once for ruby (command 23014); the body is the marker 111.
#include "Network/packet/CPacket.h"

class SendQuickFinishUnlockGuild : public CPacket {
  public:
    SendQuickFinishUnlockGuild();
    void putData();
};
