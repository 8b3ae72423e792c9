/*
 * Builds the kUpgradeStorage command; the store type comes in as an int but is written with
 * putByte.
 */
#include "Network/packet/SendUpgradeStorage.h"

#include "Network/packet/CommandId.h"

SendUpgradeStorage::SendUpgradeStorage() : CPacket(16) {
    setCommandId(cmd::kUpgradeStorage);
    setControllerId(1);
}

void SendUpgradeStorage::putData(int storeType) {
    putByte(storeType);
    pack();
}
