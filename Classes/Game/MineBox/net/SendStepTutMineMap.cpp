/*
 * The constructor sets the ids; putData writes the step as one byte and packs.
 */
#include "Game/MineBox/net/SendStepTutMineMap.h"

#include "Network/packet/CommandId.h"

SendStepTutMineMap::SendStepTutMineMap() : CPacket(1000) {
    setCommandId(cmd::kStepTutMineMap);
    setControllerId(1);
}

void SendStepTutMineMap::putData(int step) {
    putByte(step);
    pack();
}
