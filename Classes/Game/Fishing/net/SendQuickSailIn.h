#pragma once
// Ends a boat's trip at once for ruby (command 17009): the berth index.
#include "Network/packet/CPacket.h"

class SendQuickSailIn : public CPacket {
  public:
    SendQuickSailIn();
    void putData(int index);
};
