/*
 * Command 17001 takes no input and sends a constant integer body.
 */
#include "Game/Fishing/SendGetFishingData.h"

SendGetFishingData::SendGetFishingData() : CPacket(1000) {
    setCommandId(17001);
    setControllerId(1);
}

void SendGetFishingData::putData() {
    putInt(111);
    pack();
}
