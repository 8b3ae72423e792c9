#pragma once
// Puts a stack on a slot of the own road-side shop (command 11001): item id, count (int16), price
// (int32), advertised (bool), slot (int8). The manager fills the fields before putData().
#include <string>

#include "Network/packet/CPacket.h"

class SendRequestPutOnShop : public CPacket {
  public:
    SendRequestPutOnShop();
    void putData();

    std::string itemId;
    short count = 0;
    int price = 0;
    bool advertised = false;
    char slot = 0;
};
