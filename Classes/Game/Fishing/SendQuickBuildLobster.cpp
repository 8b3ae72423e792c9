/*
 * Command 17012 takes no arguments; putData writes a fixed integer and packs.
 */
#include "Game/Fishing/SendQuickBuildLobster.h"

SendQuickBuildLobster::SendQuickBuildLobster() : CPacket(1000) {
    setCommandId(17012);
    setControllerId(1);
}

void SendQuickBuildLobster::putData() {
    putInt(111);
    pack();
}
