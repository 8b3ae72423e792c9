#pragma once
// Request for the mine (command 9008); its body is one empty text, meaning the own farm.
#include <string>

#include "Network/packet/CPacket.h"

class SendGetDataMine : public CPacket {
  public:
    SendGetDataMine();
    void putData();
};
