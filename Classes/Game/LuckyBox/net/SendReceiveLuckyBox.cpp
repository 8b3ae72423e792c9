/*
 * Fills the packet that opens the box: command and controller first, one farm byte, packed last.
 */
#include "Game/LuckyBox/net/SendReceiveLuckyBox.h"

#include "Network/packet/CommandId.h"

SendReceiveLuckyBox::SendReceiveLuckyBox() : CPacket(1000) {
    setCommandId(cmd::kReceiveLuckyBox);
    setControllerId(1);
}

void SendReceiveLuckyBox::putData(bool isFriendFarm) {
    putByte(isFriendFarm ? 1 : 0);
    pack();
}
