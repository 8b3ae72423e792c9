/*
 * Builds the request; putData ignores its first argument and packs after writing the beehive
 * index.
 */
#include "Game/Honey/net/SendQuickFullNectar.h"

#include "Network/packet/CommandId.h"

SendQuickFullNectar::SendQuickFullNectar() : CPacket(1000) {
    setCommandId(cmd::kQuickFullNectar);
    setControllerId(1);
}

void SendQuickFullNectar::putData(int, int beehiveIndex) {
    putInt(beehiveIndex);
    pack();
}
