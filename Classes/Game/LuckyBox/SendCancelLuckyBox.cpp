/*
 * Builds request 9019: putData() writes one farm byte, then packs it.
 */
#include "Game/LuckyBox/SendCancelLuckyBox.h"

SendCancelLuckyBox::SendCancelLuckyBox() : CPacket(1000) {
    setCommandId(9019);
    setControllerId(1);
}

void SendCancelLuckyBox::putData(bool isFriendFarm) {
    putByte(isFriendFarm ? 1 : 0);
    pack();
}
