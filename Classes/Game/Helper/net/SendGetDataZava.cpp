/*
 * Writes one constant int as the whole body and packs the request.
 */
#include "Game/Helper/net/SendGetDataZava.h"

#include "Network/packet/CommandId.h"

SendGetDataZava::SendGetDataZava() : CPacket(1000) {
    setCommandId(cmd::kGetDataZava);
    setControllerId(1);
}

void SendGetDataZava::putData() {
    putInt(111);
    pack();
}
