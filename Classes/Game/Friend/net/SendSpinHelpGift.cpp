/*
 * Packs a request without fields; the command id says it all.
 */
#include "Game/Friend/net/SendSpinHelpGift.h"

#include "Network/packet/CommandId.h"

SendSpinHelpGift::SendSpinHelpGift() : CPacket(16) {
    setCommandId(cmd::kSpinHelpGift);
    setControllerId(1);
}

void SendSpinHelpGift::putData() {
    pack();
}
