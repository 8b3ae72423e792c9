#pragma once
// Finishes the mine's rebuild (command 9010): 1 when paid with ruby before the time is over.
#include "Network/packet/CPacket.h"

class SendFinishBuildMine : public CPacket {
  public:
    SendFinishBuildMine();
    void putData(bool withRuby);
};
