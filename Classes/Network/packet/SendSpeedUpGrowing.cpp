/*
 * Builds command 1011: the model type as one byte, then the object id as an int.
 */
#include "Network/packet/SendSpeedUpGrowing.h"

SendSpeedUpGrowing::SendSpeedUpGrowing() : CPacket(16) {
    setCommandId(1011);
    setControllerId(1);
}

void SendSpeedUpGrowing::putData(int modelType, int objectId) {
    putByte(modelType);
    putInt(objectId);
    pack();
}
