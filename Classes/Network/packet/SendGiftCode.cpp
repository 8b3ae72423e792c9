#include "Network/packet/SendGiftCode.h"

SendGiftCode::SendGiftCode() : CPacket(1000) {
    setCommandId(18001);
    setControllerId(1);
}

void SendGiftCode::putData() {
    putString(code);
    pack();
}
