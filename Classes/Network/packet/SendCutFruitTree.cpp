#include "Network/packet/SendCutFruitTree.h"

SendCutFruitTree::SendCutFruitTree() : CPacket(16) {
    setCommandId(8004);
    setControllerId(1);
}

void SendCutFruitTree::putData(bool boughtWithRuby) {
    putInt(autoId);
    putByte(boughtWithRuby ? 1 : 0);
    pack();
}
