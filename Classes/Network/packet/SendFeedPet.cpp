#include "Network/packet/SendFeedPet.h"

SendFeedPet::SendFeedPet() : CPacket(16) {
    setCommandId(16005);
    setControllerId(1);
}

void SendFeedPet::putData(int petAutoId, int houseAutoId) {
    putInt(petAutoId);
    putInt(houseAutoId);
    pack();
}
