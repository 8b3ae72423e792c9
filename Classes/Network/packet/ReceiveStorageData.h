#pragma once
// Reply to the storage request (command 9003): the contents of one or both stores as JSON text.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveStorageData : public CPacket {
  public:
    ReceiveStorageData(const char* payload, int length);
    void readData();

    std::string data;
};
