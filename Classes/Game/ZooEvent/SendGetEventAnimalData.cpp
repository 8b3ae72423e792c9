/*
 * Builds the event data request, command 24001, without fields.
 */
#include "Game/ZooEvent/SendGetEventAnimalData.h"

SendGetEventAnimalData::SendGetEventAnimalData() : CPacket(1000) {
    setCommandId(24001);
    setControllerId(1);
}

void SendGetEventAnimalData::putData() {
    pack();
}
