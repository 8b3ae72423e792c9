/*
 * Takes no arguments; the body is a single fixed int, written before pack runs.
 */
#include "Game/Helper/net/SendCollectItemHireZava.h"

#include "Network/packet/CommandId.h"

SendCollectItemHireZava::SendCollectItemHireZava() : CPacket(1000) {
    setCommandId(cmd::kCollectItemHireZava);
    setControllerId(1);
}

void SendCollectItemHireZava::putData() {
    putInt(111);
    pack();
}
