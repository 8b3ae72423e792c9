/*
 * Sets the packet's ids when constructed; putData writes the code, then packs.
 */
#include "Game/Hud/net/SendGiftCode.h"

#include "Network/packet/CommandId.h"

SendGiftCode::SendGiftCode() : CPacket(1000) {
    setCommandId(cmd::kGiftCode);
    setControllerId(1);
}

void SendGiftCode::putData() {
    putString(code);
    pack();
}
