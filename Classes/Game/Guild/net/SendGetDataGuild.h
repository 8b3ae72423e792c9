#pragma once
// Asks for the player's guild state (command 23011); the body is the marker 111.
#include "Network/packet/CPacket.h"

class SendGetDataGuild : public CPacket {
  public:
    SendGetDataGuild();
    void putData();
};
