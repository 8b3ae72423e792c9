#pragma once
// Places a bought bee in a beehive (command 20004): the beehive index, the bought-with-ruby flag. The tree id
// is not on the wire: the farm has one tree.
#include "Network/packet/CPacket.h"

class SendPutBee : public CPacket {
  public:
    SendPutBee();
    void putData(int treeAutoId, int beehiveIndex, int boughtWithRuby);
};
