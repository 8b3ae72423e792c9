#pragma once
// The answer to an opened chest (command 7007): a text the client does not use and the number of
// pickaxes the end-of-map popup announces.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveGiftMineMap : public CPacket {
  public:
    ReceiveGiftMineMap(const char* payload, int length);
    void readData();

    std::string text;
    int count = 0;
};
