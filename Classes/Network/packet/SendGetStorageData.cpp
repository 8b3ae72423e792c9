#include "Network/packet/SendGetStorageData.h"

SendGetStorageData::SendGetStorageData() : CPacket(16) {
    setCommandId(9003);
    setControllerId(1);
}

void SendGetStorageData::putData(int storeType) {
    putByte(storeType);
    pack();
}
