/*
 * Builds the purchase request; the kind byte must come before the pack id byte.
 */
#include "Game/AutoPlay/net/SendBuyPackAutoPlay.h"

#include "Network/packet/CommandId.h"

SendBuyPackAutoPlay::SendBuyPackAutoPlay() : CPacket(1000) {
    setCommandId(cmd::kBuyPackAutoPlay);
    setControllerId(1);
}

void SendBuyPackAutoPlay::putData(int kind, int packId) {
    putByte(kind);
    putByte(packId);
    pack();
}
