/*
 * One putData call writes the berth index as a byte and packs the kGetBoatOutputData request.
 */
#include "Game/Fishing/net/SendGetBoatOutPutData.h"

#include "Network/packet/CommandId.h"

SendGetBoatOutPutData::SendGetBoatOutPutData() : CPacket(1000) {
    setCommandId(cmd::kGetBoatOutputData);
    setControllerId(1);
}

void SendGetBoatOutPutData::putData(int index) {
    putByte(index);
    pack();
}
