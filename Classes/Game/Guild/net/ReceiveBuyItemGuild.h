#pragma once
// The answer to buying an offer (command 23017): an int32 not used, the gold to give back on
// an error and whether ruby paid.
#include "Network/packet/CPacket.h"

class ReceiveBuyItemGuild : public CPacket {
  public:
    ReceiveBuyItemGuild(const char* payload, int length);
    void readData();

    int unused = 0;
    int goldBack = 0;
    int withRuby = 0;
};
