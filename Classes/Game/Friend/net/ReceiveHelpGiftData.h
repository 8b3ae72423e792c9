#pragma once
// The help-gift wheel's gifts (command 20001): a count (int32), then per gift its item id (text) and
// count (int32), in slot order.
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

class ReceiveHelpGiftData : public CPacket {
  public:
    ReceiveHelpGiftData(const char* payload, int length);
    void readData();

    int count = 0;
    std::vector<std::string> itemIds;
    std::vector<int> counts;
};
