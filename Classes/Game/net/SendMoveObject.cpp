#include "Game/net/SendMoveObject.h"

#include "Network/packet/CommandId.h"

SendMoveObject::SendMoveObject() : CPacket(1000) {
    setCommandId(cmd::kMoveObject);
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
