/*
 * Command 17006 carries just the berth index, narrowed to one byte.
 */
#include "Game/Fishing/SendSailInFishing.h"

SendSailInFishing::SendSailInFishing() : CPacket(1000) {
    setCommandId(17006);
    setControllerId(1);
}

void SendSailInFishing::putData(int index) {
    putByte(index);
    pack();
}
