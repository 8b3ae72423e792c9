/*
 * Fills the packet that asks for an offer: command and controller first, one farm byte, packed
 * last.
 */
#include "Game/LuckyBox/net/SendGetLuckyBox.h"

#include "Network/packet/CommandId.h"

SendGetLuckyBox::SendGetLuckyBox() : CPacket(1000) {
    setCommandId(cmd::kGetLuckyBox);
    setControllerId(1);
}

void SendGetLuckyBox::putData(bool isFriendFarm) {
    putByte(isFriendFarm ? 1 : 0);
    pack();
}
