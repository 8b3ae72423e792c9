/*
 * Packs the offer index and a 0 or 1 ruby flag as two bytes, index first.
 */
#include "Game/Helper/net/SendBuyItemHireZava.h"

#include "Network/packet/CommandId.h"

SendBuyItemHireZava::SendBuyItemHireZava() : CPacket(1000) {
    setCommandId(cmd::kBuyItemHireZava);
    setControllerId(1);
}

void SendBuyItemHireZava::putData(int index, bool withRuby) {
    putByte(index);
    putByte(withRuby ? 1 : 0);
    pack();
}
