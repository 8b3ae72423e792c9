#pragma once
// Asks for every guild (command 23001); the body is the marker 111.
#include "Network/packet/CPacket.h"

class SendGetAllGuild : public CPacket {
  public:
    SendGetAllGuild();
    void putData();
};
