#include "Network/packet/SendRequestStoreDeco.h"

SendRequestStoreDeco::SendRequestStoreDeco() : CPacket(1000) {
    setCommandId(15002);
    setControllerId(1);
}

void SendRequestStoreDeco::putData(int autoId) {
    putInt(autoId);
    pack();
}
