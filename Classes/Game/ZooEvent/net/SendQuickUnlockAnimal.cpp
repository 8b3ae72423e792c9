#include "Game/ZooEvent/net/SendQuickUnlockAnimal.h"

#include "Network/packet/CommandId.h"

SendQuickUnlockAnimal::SendQuickUnlockAnimal() : CPacket(1000) {
    setCommandId(cmd::kQuickUnlockAnimal);
    setControllerId(1);
}

void SendQuickUnlockAnimal::putData() {
    pack();
}
