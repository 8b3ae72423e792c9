#include "Network/packet/SendMoveObject.h"

SendMoveObject::SendMoveObject() : CPacket(1000) {
    setCommandId(9002);
    setControllerId(1);
}

void SendMoveObject::putData() {
    putByte(typeCode);
    putInt(autoId);
    putInt(x);
    putInt(y);
    putByte(rotated);
    pack();
}
