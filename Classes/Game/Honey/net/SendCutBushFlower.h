#pragma once
// Cuts a dead bush flower (command 20007): the flower's auto id, 1 when the tool was bought at once.
#include "Network/packet/CPacket.h"

class SendCutBushFlower : public CPacket {
  public:
    SendCutBushFlower();
    void putData(int flowerAutoId, int boughtWithRuby);
};
