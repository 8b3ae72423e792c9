#pragma once
// The owner fills a crate of the own boat (command 6002): byte crate index, byte bought with ruby.
#include "Network/packet/CPacket.h"

class SendFillCrateOrderBoat : public CPacket {
  public:
    SendFillCrateOrderBoat();
    void putData(char index, char bought);
};
