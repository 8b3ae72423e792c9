/*
 * One putData call writes the queue slot as a byte and packs 17016.
 */
#include "Game/Fishing/SendHarvestLobster.h"

SendHarvestLobster::SendHarvestLobster() : CPacket(1000) {
    setCommandId(17016);
    setControllerId(1);
}

void SendHarvestLobster::putData(int slot) {
    putByte(slot);
    pack();
}
