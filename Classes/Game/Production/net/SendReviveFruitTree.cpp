/*
 * Builds the revival request; autoId must be set first, while the ruby flag comes in through
 * putData.
 */
#include "Game/Production/net/SendReviveFruitTree.h"

#include "Network/packet/CommandId.h"

SendReviveFruitTree::SendReviveFruitTree() : CPacket(16) {
    setCommandId(cmd::kReviveFruitTree);
    setControllerId(1);
}

void SendReviveFruitTree::putData(bool boughtWithRuby) {
    putInt(autoId);
    putByte(boughtWithRuby ? 1 : 0);
    pack();
}
