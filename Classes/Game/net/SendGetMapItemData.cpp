#include "Game/net/SendGetMapItemData.h"

#include "Network/packet/CommandId.h"

SendGetMapItemData::SendGetMapItemData() : CPacket(1000) {
    setCommandId(cmd::kGetMapItemData);
    setControllerId(1);
}

void SendGetMapItemData::putData() {
    putString("");
    pack();
}
