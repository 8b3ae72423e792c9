#pragma once
// A monster of the mine map fed (command 7010): its cell and the food taken from storage, 0 when the food was
// bought with ruby.
#include "Network/packet/CPacket.h"

class SendFeedMonsterMineMap : public CPacket {
  public:
    SendFeedMonsterMineMap();
    void putData(int x, int y, int count);
};
