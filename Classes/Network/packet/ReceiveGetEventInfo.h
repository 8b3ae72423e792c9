#pragma once
// Reply with the payment event (command 1023): active (byte, true when greater than 0), remaining
// seconds (int64, low 32 bits kept), a second flag (byte) and a number (int32) that nothing uses.
#include "Network/packet/CPacket.h"

class ReceiveGetEventInfo : public CPacket {
  public:
    ReceiveGetEventInfo(const char* payload, int length);
    void readData();

    bool active = false;
    int remaining = 0;
    bool secondFlag = false;
    int number = 0;
};
