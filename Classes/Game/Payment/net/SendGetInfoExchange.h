#pragma once
// Asks for the price tables of a market (command 1036): the market number (int32).
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"

class SendGetInfoExchange : public CPacket {
  public:
    SendGetInfoExchange() : CPacket(1000) {
        setCommandId(cmd::kGetInfoExchange);
        setControllerId(1);
    }
    void putData(int market) {
        putInt(market);
        pack();
    }
};
