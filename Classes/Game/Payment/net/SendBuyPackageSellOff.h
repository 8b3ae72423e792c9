#pragma once
// Buys the running item-pack deal with ruby (command 18004): the fixed int32 123.
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"

class SendBuyPackageSellOff : public CPacket {
  public:
    SendBuyPackageSellOff() : CPacket(1000) {
        setCommandId(cmd::kBuyPackageSellOff);
        setControllerId(1);
    }
    void putData() {
        putInt(123);
        pack();
    }
};
