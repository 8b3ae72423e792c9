#include "Network/packet/SendGetTutFinish.h"

SendGetTutFinish::SendGetTutFinish() : CPacket(1000) {
    setCommandId(1042);
    setControllerId(1);
}

void SendGetTutFinish::putData() {
    putInt(1);
    pack();
}
