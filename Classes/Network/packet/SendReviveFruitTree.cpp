/*
 * Builds command 8007 from autoId, which putData reads instead of taking as an argument, and a
 * ruby flag byte.
 */
#include "Network/packet/SendReviveFruitTree.h"

SendReviveFruitTree::SendReviveFruitTree() : CPacket(16) {
    setCommandId(8007);
    setControllerId(1);
}

void SendReviveFruitTree::putData(bool boughtWithRuby) {
    putInt(autoId);
    putByte(boughtWithRuby ? 1 : 0);
    pack();
}
