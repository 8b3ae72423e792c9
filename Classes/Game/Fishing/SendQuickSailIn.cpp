/*
 * Command 17009 identifies the boat by one berth-index byte alone.
 */
#include "Game/Fishing/SendQuickSailIn.h"

SendQuickSailIn::SendQuickSailIn() : CPacket(1000) {
    setCommandId(17009);
    setControllerId(1);
}

void SendQuickSailIn::putData(int index) {
    putByte(index);
    pack();
}
