#pragma once
// Collects one product of a producing decoration (command 15003): int its server id.
#include "Network/packet/CPacket.h"

class SendCollectProductDeco : public CPacket {
  public:
    SendCollectProductDeco();
    void putData(int autoId);
};
