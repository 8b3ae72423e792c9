#pragma once
// Server error push (command 999): the header's error code is the server's error, the body names the
// command of the request that failed.
#include "Network/packet/CPacket.h"

class ReceiveError : public CPacket {
  public:
    ReceiveError(const char* payload, int length);
    void readData();

    int failedCommand = 0;
};
