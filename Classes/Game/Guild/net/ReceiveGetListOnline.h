#pragma once
// The members of the own guild online in the chat (chat command 23051): int16 n, then n user ids.
#include <vector>

#include "Network/packet/CPacket.h"

class ReceiveGetListOnline : public CPacket {
  public:
    ReceiveGetListOnline(const char* payload, int length);
    void readData();

    std::vector<int> userIds;
};
