#pragma once
// The player's total of paid ruby (int32) and the numbers of the gift boxes already taken (int16
// count, then one int32 each; the first box is 1) (command 1029).
#include <vector>

#include "Network/packet/CPacket.h"

class ReceiveGetDataPayRubi : public CPacket {
  public:
    ReceiveGetDataPayRubi(const char* payload, int length);
    void readData();

    int totalRubiPayed = 0;
    std::vector<int> boxesTaken;
};
