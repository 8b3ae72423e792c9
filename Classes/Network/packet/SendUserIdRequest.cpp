/*
 * Builds a request under the command number given to the constructor, so different commands can
 * share this one body.
 */
#include "Network/packet/SendUserIdRequest.h"

SendUserIdRequest::SendUserIdRequest(int command) : CPacket(1000) {
    setCommandId(command);
    setControllerId(1);
}

void SendUserIdRequest::putData(int userId) {
    putInt(userId);
    pack();
}
