#include "Network/packet/ReceiveStorageData.h"

ReceiveStorageData::ReceiveStorageData(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveStorageData::readData() {
    parseHeader();
    data = getString();
}
