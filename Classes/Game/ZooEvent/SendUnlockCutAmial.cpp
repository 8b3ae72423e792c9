/*
 * Builds the unlock request, command 24005; its single byte is 1 when gems are used, else 0.
 */
#include "Game/ZooEvent/SendUnlockCutAmial.h"

#include "engine/base/Log.h"

SendUnlockCutAmial::SendUnlockCutAmial() : CPacket(1000) {
    setCommandId(24005);
    setControllerId(1);
}

void SendUnlockCutAmial::putData(bool useGem) {
    eng::log("useGem: %d", useGem ? 1 : 0);
    putByte(useGem ? 1 : 0);
    pack();
}
