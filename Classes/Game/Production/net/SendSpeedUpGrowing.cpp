/*
 * Builds the finishing request; the model type is written first and must fit in one byte.
 */
#include "Game/Production/net/SendSpeedUpGrowing.h"

#include "Network/packet/CommandId.h"

SendSpeedUpGrowing::SendSpeedUpGrowing() : CPacket(16) {
    setCommandId(cmd::kSpeedUpGrowing);
    setControllerId(1);
}

void SendSpeedUpGrowing::putData(int modelType, int objectId) {
    putByte(modelType);
    putInt(objectId);
    pack();
}
