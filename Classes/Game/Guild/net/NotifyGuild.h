#pragma once
// A guild notice (push 23007): an int32 the client does not use, the notice kind, a text and a
// further int32 it does not use; the header's error byte selects the notice too.
#include <string>

#include "Network/packet/CPacket.h"

class NotifyGuild : public CPacket {
  public:
    NotifyGuild(const char* payload, int length);
    void readData();

    int unused1 = 0;
    int type = 0;
    std::string text;
    int unused2 = 0;
};
