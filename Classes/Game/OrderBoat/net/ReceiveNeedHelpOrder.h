#pragma once
// Reply to a help request for a crate (command 6003): byte crate index.
#include "Network/packet/CPacket.h"

class ReceiveNeedHelpOrder : public CPacket {
  public:
    ReceiveNeedHelpOrder(const char* payload, int length);
    void readData();

    int index = 0;
};
