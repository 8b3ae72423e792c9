/*
 * Builds the upgrade request; the ruby byte goes before the machine id, the reverse of putData's
 * parameter order.
 */
#include "Game/Production/net/SendUpgradeMachine.h"

#include "Network/packet/CommandId.h"

SendUpgradeMachine::SendUpgradeMachine() : CPacket(1000) {
    setCommandId(cmd::kUpgradeMachine);
    setControllerId(1);
}

void SendUpgradeMachine::putData(int machineId, bool useRuby) {
    putByte(useRuby ? 1 : 0);
    putInt(machineId);
    pack();
}
