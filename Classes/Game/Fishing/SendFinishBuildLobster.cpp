/*
 * Command 17013 takes no arguments, so putData writes one fixed integer.
 */
#include "Game/Fishing/SendFinishBuildLobster.h"

SendFinishBuildLobster::SendFinishBuildLobster() : CPacket(1000) {
    setCommandId(17013);
    setControllerId(1);
}

void SendFinishBuildLobster::putData() {
    putInt(111);
    pack();
}
