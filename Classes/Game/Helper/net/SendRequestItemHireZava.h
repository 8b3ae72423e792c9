#pragma once
// Request 11012: asks the helper to find an item.
#include <string>

#include "Network/packet/CPacket.h"

class SendRequestItemHireZava : public CPacket {
  public:
    SendRequestItemHireZava();
    void putData(const std::string& itemId);
};
