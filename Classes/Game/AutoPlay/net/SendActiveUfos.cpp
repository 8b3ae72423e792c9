/*
 * Builds the UFO activation with a fixed body byte of 1.
 */
#include "Game/AutoPlay/net/SendActiveUfos.h"

#include "Network/packet/CommandId.h"

SendActiveUfos::SendActiveUfos() : CPacket(1000) {
    setCommandId(cmd::kActiveUfos);
    setControllerId(1);
}

void SendActiveUfos::putData() {
    putByte(1);
    pack();
}
