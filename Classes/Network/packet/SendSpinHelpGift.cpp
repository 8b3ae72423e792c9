/*
 * Builds the kSpinHelpGift command, which has no body, so putData does nothing but pack it.
 */
#include "Network/packet/SendSpinHelpGift.h"

#include "Network/packet/CommandId.h"

SendSpinHelpGift::SendSpinHelpGift() : CPacket(16) {
    setCommandId(cmd::kSpinHelpGift);
    setControllerId(1);
}

void SendSpinHelpGift::putData() {
    pack();
}
