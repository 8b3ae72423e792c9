/*
 * Builds a request that takes no arguments and carries one constant int, then packs it.
 */
#include "Game/Helper/net/SendCancelItemHireZava.h"

#include "Network/packet/CommandId.h"

SendCancelItemHireZava::SendCancelItemHireZava() : CPacket(1000) {
    setCommandId(cmd::kCancelItemHireZava);
    setControllerId(1);
}

void SendCancelItemHireZava::putData() {
    putInt(111);
    pack();
}
