#pragma once
// Request for the own farm's fruit trees (command 8001); its body is one empty text, meaning the own farm.
#include <string>

#include "Network/packet/CPacket.h"

class SendGetFruitTreeData : public CPacket {
  public:
    SendGetFruitTreeData();
    void putData();
};
