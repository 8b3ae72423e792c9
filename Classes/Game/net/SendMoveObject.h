#pragma once
// Reports a committed move or rotation of a map object (command 9002): byte type code, int server id,
// int x, int y, byte rotation toggled. The server's answer is not examined.
#include "Network/packet/CPacket.h"

class SendMoveObject : public CPacket {
  public:
    SendMoveObject();
    void putData();

    int typeCode = 0;
    int autoId = -1;
    int x = 0;
    int y = 0;
    char rotated = 0;
};
