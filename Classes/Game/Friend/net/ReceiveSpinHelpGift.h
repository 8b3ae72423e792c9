#pragma once
// The gift the help-gift wheel won (command 20002): its item id (text) and count (int32).
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveSpinHelpGift : public CPacket {
  public:
    ReceiveSpinHelpGift(const char* payload, int length);
    void readData();

    std::string itemId;
    int count = 0;
};
