#pragma once
// Asks for the mine map's data (command 7005): whether the next map was just paid for with ruby, and whether
// this is a later refresh rather than the farm load's request.
#include "Network/packet/CPacket.h"

class SendGetDataMineMap : public CPacket {
  public:
    SendGetDataMineMap();
    void putData(bool paid, bool refresh);
};
