/*
 * The kGetFishingData request takes no input; its body is one constant integer.
 */
#include "Game/Fishing/net/SendGetFishingData.h"

#include "Network/packet/CommandId.h"

SendGetFishingData::SendGetFishingData() : CPacket(1000) {
    setCommandId(cmd::kGetFishingData);
    setControllerId(1);
}

void SendGetFishingData::putData() {
    putInt(111);
    pack();
}
