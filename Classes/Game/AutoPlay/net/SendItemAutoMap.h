#pragma once
// Request 20022: the UFO's order list, the item ids and then their counts in the same order. The
// body is held in a 20 000-byte buffer; records that would not fit are left out.
#include <string>
#include <utility>
#include <vector>

#include "Network/packet/CPacket.h"

class SendItemAutoMap : public CPacket {
  public:
    static constexpr int kCapacity = 20000;

    SendItemAutoMap();
    void putData(const std::vector<std::pair<std::string, int>>& orders);
};
