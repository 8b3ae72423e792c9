#include "Network/packet/SendUpgradeStorage.h"

SendUpgradeStorage::SendUpgradeStorage() : CPacket(16) {
    setCommandId(9004);
    setControllerId(1);
}

void SendUpgradeStorage::putData(int storeType) {
    putByte(storeType);
    pack();
}
