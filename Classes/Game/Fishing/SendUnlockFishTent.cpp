/*
 * Command 17002 carries the bought flag as one byte, 1 or 0.
 */
#include "Game/Fishing/SendUnlockFishTent.h"

SendUnlockFishTent::SendUnlockFishTent() : CPacket(1000) {
    setCommandId(17002);
    setControllerId(1);
}

void SendUnlockFishTent::putData(bool bought) {
    putByte(bought ? 1 : 0);
    pack();
}
