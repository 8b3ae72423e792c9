/*
 * Writes owner, data set and flag in wire order, then packs; set the fields before putData.
 */
#include "Game/Friend/net/SendGetFriendData.h"

#include "Network/packet/CommandId.h"

SendGetFriendData::SendGetFriendData() : CPacket(1000) {
    setCommandId(cmd::kGetFriendData);
    setControllerId(1);
}

void SendGetFriendData::putData() {
    putString(ownerId);
    putString(dataSet);
    putByte(flag);
    pack();
}
