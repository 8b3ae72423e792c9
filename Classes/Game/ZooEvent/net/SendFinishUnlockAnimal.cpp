#include "Game/ZooEvent/net/SendFinishUnlockAnimal.h"

#include "Network/packet/CommandId.h"

SendFinishUnlockAnimal::SendFinishUnlockAnimal() : CPacket(1000) {
    setCommandId(cmd::kFinishUnlockAnimal);
    setControllerId(1);
}

void SendFinishUnlockAnimal::putData() {
    pack();
}
