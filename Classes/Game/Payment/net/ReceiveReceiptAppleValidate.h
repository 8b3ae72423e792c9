#pragma once
// A receipt check of another store (command 1033): a count (int32) and that many texts.
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

class ReceiveReceiptAppleValidate : public CPacket {
  public:
    ReceiveReceiptAppleValidate(const char* payload, int length);
    void readData();

    std::vector<std::string> texts;
};
