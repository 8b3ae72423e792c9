#include "Network/packet/SendEmptyTextRequest.h"

SendEmptyTextRequest::SendEmptyTextRequest(int command) : CPacket(1000) {
    setCommandId(command);
    setControllerId(1);
}

void SendEmptyTextRequest::putData() {
    putString("");
    pack();
}
