#pragma once
// Places a bought object on the map (command 9001): byte type code, string type id, int x, int y,
// byte pay missing items with ruby. The reply (ReceivePlaceObject) gives the object its server id.
#include <string>

#include "Network/packet/CPacket.h"

class SendPlaceObject : public CPacket {
  public:
    SendPlaceObject();
    void putData(char typeCode, const std::string& typeId, int x, int y, char payWithRuby);
};
