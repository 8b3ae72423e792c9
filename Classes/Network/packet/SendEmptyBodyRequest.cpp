#include "Network/packet/SendEmptyBodyRequest.h"

SendEmptyBodyRequest::SendEmptyBodyRequest(int command) : CPacket(1000) {
    setCommandId(command);
    setControllerId(1);
}

void SendEmptyBodyRequest::putData() {
    pack();
}
