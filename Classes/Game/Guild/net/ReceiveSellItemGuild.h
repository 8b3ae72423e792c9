#pragma once
// The answer to putting an item on sale (command 23016): an int32 not used, the count, an
// int32 not used and the item id; on an error they go back to the storage.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveSellItemGuild : public CPacket {
  public:
    ReceiveSellItemGuild(const char* payload, int length);
    void readData();

    int unused1 = 0;
    int count = 0;
    int unused2 = 0;
    std::string itemId;
};
