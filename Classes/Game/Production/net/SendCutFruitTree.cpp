/*
 * Builds the request to cut a tree from autoId, set beforehand, and the flag passed to putData.
 */
#include "Game/Production/net/SendCutFruitTree.h"

#include "Network/packet/CommandId.h"

SendCutFruitTree::SendCutFruitTree() : CPacket(16) {
    setCommandId(cmd::kCutFruitTree);
    setControllerId(1);
}

void SendCutFruitTree::putData(bool boughtWithRuby) {
    putInt(autoId);
    putByte(boughtWithRuby ? 1 : 0);
    pack();
}
