/*
 * One putData call writes the berth index as a byte and packs the kBuildBoatFishing request.
 */
#include "Game/Fishing/net/SendBuildBoatFishing.h"

#include "Network/packet/CommandId.h"

SendBuildBoatFishing::SendBuildBoatFishing() : CPacket(1000) {
    setCommandId(cmd::kBuildBoatFishing);
    setControllerId(1);
}

void SendBuildBoatFishing::putData(int index) {
    putByte(index);
    pack();
}
