#include "Game/net/SendPlaceObject.h"

#include "Network/packet/CommandId.h"

SendPlaceObject::SendPlaceObject() : CPacket(1000) {
    setCommandId(cmd::kPlaceObject);
    setControllerId(1);
}

void SendPlaceObject::putData(char typeCode, const std::string& typeId, int x, int y, char payWithRuby) {
    putByte(typeCode);
    putString(typeId);
    putInt(x);
    putInt(y);
    putByte(payWithRuby);
    pack();
}
