#pragma once
// Request for the own farm's fields (command 2001); its body is one empty text, meaning the own farm.
#include <string>

#include "Network/packet/CPacket.h"

class CmdSendGetFarmData : public CPacket {
  public:
    CmdSendGetFarmData();
    void putData();
};
