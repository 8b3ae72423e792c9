#include "Network/packet/SendSpinHelpGift.h"

SendSpinHelpGift::SendSpinHelpGift() : CPacket(16) {
    setCommandId(20002);
    setControllerId(1);
}

void SendSpinHelpGift::putData() {
    pack();
}
