#include "Network/packet/SendDoneTimeForgetPass.h"

SendDoneTimeForgetPass::SendDoneTimeForgetPass() : CPacket(1000) {
    setCommandId(1066);
    setControllerId(1);
}

void SendDoneTimeForgetPass::putData() {
    putInt(11);
    pack();
}
