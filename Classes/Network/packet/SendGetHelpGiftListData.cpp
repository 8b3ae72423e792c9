#include "Network/packet/SendGetHelpGiftListData.h"

SendGetHelpGiftListData::SendGetHelpGiftListData() : CPacket(16) {
    setCommandId(20001);
    setControllerId(1);
}

void SendGetHelpGiftListData::putData() {
    pack();
}
