/*
 * One putData call writes the berth index as a byte and packs 17010.
 */
#include "Game/Fishing/SendGetBoatOutPutData.h"

SendGetBoatOutPutData::SendGetBoatOutPutData() : CPacket(1000) {
    setCommandId(17010);
    setControllerId(1);
}

void SendGetBoatOutPutData::putData(int index) {
    putByte(index);
    pack();
}
