#include "Network/packet/SendByteRequest.h"

SendByteRequest::SendByteRequest(int command) : CPacket(1000) {
    setCommandId(command);
    setControllerId(1);
}

void SendByteRequest::putData(char value) {
    putByte(value);
    pack();
}
