/*
 * Sends the chosen offer's index and the ruby flag, one byte each.
 */
#include "Game/Helper/SendBuyItemHireZava.h"

SendBuyItemHireZava::SendBuyItemHireZava() : CPacket(1000) {
    setCommandId(11013);
    setControllerId(1);
}

void SendBuyItemHireZava::putData(int index, bool withRuby) {
    putByte(index);
    putByte(withRuby ? 1 : 0);
    pack();
}
