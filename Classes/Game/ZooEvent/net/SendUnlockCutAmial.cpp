#include "Game/ZooEvent/net/SendUnlockCutAmial.h"

#include "Network/packet/CommandId.h"
#include "engine/base/Log.h"

SendUnlockCutAmial::SendUnlockCutAmial() : CPacket(1000) {
    setCommandId(cmd::kUnlockCuteAnimal);
    setControllerId(1);
}

void SendUnlockCutAmial::putData(bool useGem) {
    eng::log("useGem: %d", useGem ? 1 : 0);
    putByte(useGem ? 1 : 0);
    pack();
}
