/*
 * Writes the chosen offer's index as a single byte, then packs it.
 */
#include "Game/Helper/net/SendHireZava.h"

#include "Network/packet/CommandId.h"

SendHireZava::SendHireZava() : CPacket(1000) {
    setCommandId(cmd::kHireZava);
    setControllerId(1);
}

void SendHireZava::putData(int index) {
    putByte(index);
    pack();
}
