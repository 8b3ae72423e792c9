#pragma once
// Request for the own farm's map items (command 7001); its body is one empty text, meaning the own farm.
#include <string>

#include "Network/packet/CPacket.h"

class SendGetMapItemData : public CPacket {
  public:
    SendGetMapItemData();
    void putData();
};
