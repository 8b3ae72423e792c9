#include "Network/packet/SendGetFriendData.h"

SendGetFriendData::SendGetFriendData() : CPacket(1000) {
    setCommandId(12001);
    setControllerId(1);
}

void SendGetFriendData::putData() {
    putString(ownerId);
    putString(dataSet);
    putByte(flag);
    pack();
}
