#pragma once
// Places a bought lobster machine (command 17011): its logic tile and whether it stands rotated.
#include "Network/packet/CPacket.h"

class SendBuildLobster : public CPacket {
  public:
    SendBuildLobster();
    void putData(int x, int y, bool flip);
};
