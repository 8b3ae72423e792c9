#pragma once
// Reply to 20020: the two end times (the low 32 bits of 64-bit values), whether each helper has been
// activated, and the order counts the server keeps. A repeated item keeps its first count; a count
// byte of 128 to 255 is negative and reads no entry.
#include <map>
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveDataAutoPlay : public CPacket {
  public:
    ReceiveDataAutoPlay(const char* payload, int length);
    void readData();

    int timeDogCare = 0;
    int timeUfos = 0;
    bool activeDogCare = false;
    bool activeUfos = false;
    std::map<std::string, int> items;
};
