/*
 * Builds request 9017: putData() writes one farm byte, then packs it.
 */
#include "Game/LuckyBox/SendGetLuckyBox.h"

SendGetLuckyBox::SendGetLuckyBox() : CPacket(1000) {
    setCommandId(9017);
    setControllerId(1);
}

void SendGetLuckyBox::putData(bool isFriendFarm) {
    putByte(isFriendFarm ? 1 : 0);
    pack();
}
