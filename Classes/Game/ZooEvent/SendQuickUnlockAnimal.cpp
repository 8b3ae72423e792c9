/*
 * Builds the quick unlock request, command 24006, without a price.
 */
#include "Game/ZooEvent/SendQuickUnlockAnimal.h"

SendQuickUnlockAnimal::SendQuickUnlockAnimal() : CPacket(1000) {
    setCommandId(24006);
    setControllerId(1);
}

void SendQuickUnlockAnimal::putData() {
    pack();
}
