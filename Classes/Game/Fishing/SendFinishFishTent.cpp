/*
 * Command 17003 has no arguments; its body is one constant integer.
 */
#include "Game/Fishing/SendFinishFishTent.h"

SendFinishFishTent::SendFinishFishTent() : CPacket(1000) {
    setCommandId(17003);
    setControllerId(1);
}

void SendFinishFishTent::putData() {
    putInt(111);
    pack();
}
