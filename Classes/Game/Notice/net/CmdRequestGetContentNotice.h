#pragma once
// Asks for the content of one notice (command 9014): int32 its index, int32 0.
#include "Network/packet/CPacket.h"

class CmdRequestGetContentNotice : public CPacket {
  public:
    CmdRequestGetContentNotice();
    void putData(int index);
};
