#pragma once
// Redeems a gift code (command 18001): the code as typed (text).
#include <string>

#include "Network/packet/CPacket.h"

class SendGiftCode : public CPacket {
  public:
    SendGiftCode();
    void putData();

    std::string code;
};
