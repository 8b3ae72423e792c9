#include "Network/packet/SendGetStorageData.h"

#include "Network/packet/CommandId.h"

SendGetStorageData::SendGetStorageData() : CPacket(16) {
    setCommandId(cmd::kGetStorageData);
    setControllerId(1);
}

void SendGetStorageData::putData(int storeType) {
    putByte(storeType);
    pack();
}
