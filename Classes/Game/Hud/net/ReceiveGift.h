#pragma once
// Reply to a gift code (command 18001): an error code (int32) and, on success only, the granted
// items: a count (int32), then per item its id (text) and amount (int32).
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

class ReceiveGift : public CPacket {
  public:
    // The refusals the gift-code panel names; any other non-zero error has no message.
    static constexpr int ERROR_USED = 72;
    static constexpr int ERROR_EXPIRED = 73;
    static constexpr int ERROR_NOT_EXIST = 74;
    static constexpr int ERROR_WRONG_LEVEL = 75;

    ReceiveGift(const char* payload, int length);
    void readData();

    int error = 0;
    int count = 0;
    std::vector<std::string> itemIds;
    std::vector<int> amounts;
};
