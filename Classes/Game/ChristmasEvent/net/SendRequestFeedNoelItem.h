#pragma once
// Request 22005: feeds units of the picked food to the reindeer; the flag tells the server that the
// shortfall was bought with ruby, so that it charges the ruby.
#include "Network/packet/CPacket.h"

class SendRequestFeedNoelItem : public CPacket {
  public:
    SendRequestFeedNoelItem();
    void putData(char boughtWithRuby, int count);
};
