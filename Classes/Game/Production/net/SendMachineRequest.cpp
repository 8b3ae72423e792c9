/*
 * Gives the single-machine commands one shared body, with the command id chosen by the subclass.
 */
#include "Game/Production/net/SendMachineRequest.h"

SendMachineRequest::SendMachineRequest(int command) : CPacket(1000) {
    setCommandId(command);
    setControllerId(1);
}

void SendMachineRequest::putData(int machineId) {
    putInt(machineId);
    pack();
}
