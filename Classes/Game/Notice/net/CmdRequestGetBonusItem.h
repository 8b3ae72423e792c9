#pragma once
// Claims the gifts of a notice (command 9015): int32 its index.
#include "Network/packet/CPacket.h"

class CmdRequestGetBonusItem : public CPacket {
  public:
    CmdRequestGetBonusItem();
    void putData(int index);
};
