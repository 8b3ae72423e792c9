/*
 * Builds command 5007; the ruby flag is written before the machine id, the reverse of the argument
 * order.
 */
#include "Network/packet/SendUpgradeMachine.h"

SendUpgradeMachine::SendUpgradeMachine() : CPacket(1000) {
    setCommandId(5007);
    setControllerId(1);
}

void SendUpgradeMachine::putData(int machineId, bool useRuby) {
    putByte(useRuby ? 1 : 0);
    putInt(machineId);
    pack();
}
