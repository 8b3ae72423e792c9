/*
 * Builds the finish-unlock request, command 24007, which carries no fields.
 */
#include "Game/ZooEvent/SendFinishUnlockAnimal.h"

SendFinishUnlockAnimal::SendFinishUnlockAnimal() : CPacket(1000) {
    setCommandId(24007);
    setControllerId(1);
}

void SendFinishUnlockAnimal::putData() {
    pack();
}
