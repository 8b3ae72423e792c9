/*
 * Shared body of the one-slot requests; a subclass supplies just its command id.
 */
#include "Game/RoadShop/net/SendSlotRequest.h"

SendSlotRequest::SendSlotRequest(int command) : CPacket(1000) {
    setCommandId(command);
    setControllerId(1);
}

void SendSlotRequest::putData(char slot) {
    putByte(slot);
    pack();
}
