#include "Network/packet/SendByteMarkerRequest.h"

SendByteMarkerRequest::SendByteMarkerRequest(int command) : CPacket(1000) {
    setCommandId(command);
    setControllerId(1);
}

void SendByteMarkerRequest::putData() {
    putByte(111);
    pack();
}
