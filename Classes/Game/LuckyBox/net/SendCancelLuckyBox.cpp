/*
 * Fills the packet that gives an offer up: command and controller first, one farm byte, packed
 * last.
 */
#include "Game/LuckyBox/net/SendCancelLuckyBox.h"

#include "Network/packet/CommandId.h"

SendCancelLuckyBox::SendCancelLuckyBox() : CPacket(1000) {
    setCommandId(cmd::kCancelLuckyBox);
    setControllerId(1);
}

void SendCancelLuckyBox::putData(bool isFriendFarm) {
    putByte(isFriendFarm ? 1 : 0);
    pack();
}
