#pragma once
// Request for the storage positions (command 9007); its body is one empty text, meaning the own farm.
#include <string>

#include "Network/packet/CPacket.h"

class SendGetPosStorage : public CPacket {
  public:
    SendGetPosStorage();
    void putData();
};
