#include "Network/packet/SendRequestGetDecoData.h"

SendRequestGetDecoData::SendRequestGetDecoData() : CPacket(1000) {
    setCommandId(15001);
    setControllerId(1);
}

void SendRequestGetDecoData::putData() {
    pack();
}
