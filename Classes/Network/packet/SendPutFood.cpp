#include "Network/packet/SendPutFood.h"

SendPutFood::SendPutFood() : CPacket(16) {
    setCommandId(16003);
    setControllerId(1);
}

void SendPutFood::putData(int houseAutoId, char paid) {
    putInt(houseAutoId);
    putByte(paid);
    pack();
}
