/*
 * Builds the animal item list request, command 24003, without fields.
 */
#include "Game/ZooEvent/SendGetAnimalItemList.h"

SendGetAnimalItemList::SendGetAnimalItemList() : CPacket(1000) {
    setCommandId(24003);
    setControllerId(1);
}

void SendGetAnimalItemList::putData() {
    pack();
}
