/*
 * Builds command 20021 with the kind first and the pack id second.
 */
#include "Game/AutoPlay/SendBuyPackAutoPlay.h"

SendBuyPackAutoPlay::SendBuyPackAutoPlay() : CPacket(1000) {
    setCommandId(20021);
    setControllerId(1);
}

void SendBuyPackAutoPlay::putData(int kind, int packId) {
    putByte(kind);
    putByte(packId);
    pack();
}
