/*
 * Builds request 9018: putData() writes one farm byte, then packs it.
 */
#include "Game/LuckyBox/SendReceiveLuckyBox.h"

SendReceiveLuckyBox::SendReceiveLuckyBox() : CPacket(1000) {
    setCommandId(9018);
    setControllerId(1);
}

void SendReceiveLuckyBox::putData(bool isFriendFarm) {
    putByte(isFriendFarm ? 1 : 0);
    pack();
}
