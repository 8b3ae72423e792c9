#pragma once
// Request for the contents of one store (command 9003); its body is the store type, 1 silo or
// 2 warehouse.
#include "Network/packet/CPacket.h"

class SendGetStorageData : public CPacket {
  public:
    SendGetStorageData();
    void putData(int storeType);
};
