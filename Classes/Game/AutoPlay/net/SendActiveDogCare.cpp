/*
 * Builds the dog care activation with a fixed body byte of 1.
 */
#include "Game/AutoPlay/net/SendActiveDogCare.h"

#include "Network/packet/CommandId.h"

SendActiveDogCare::SendActiveDogCare() : CPacket(1000) {
    setCommandId(cmd::kActiveDogCare);
    setControllerId(1);
}

void SendActiveDogCare::putData() {
    putByte(1);
    pack();
}
