/*
 * Builds a request that carries no fields, so putData has only to pack it.
 */
#include "Game/Friend/net/SendGetHelpGiftListData.h"

#include "Network/packet/CommandId.h"

SendGetHelpGiftListData::SendGetHelpGiftListData() : CPacket(16) {
    setCommandId(cmd::kGetHelpGiftList);
    setControllerId(1);
}

void SendGetHelpGiftListData::putData() {
    pack();
}
