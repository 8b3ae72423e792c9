#pragma once
// Moves the lobster machine (command 17014): its new logic tile and whether it stands rotated.
#include "Network/packet/CPacket.h"

class SendMoveLobster : public CPacket {
  public:
    SendMoveLobster();
    void putData(int x, int y, bool flip);
};
