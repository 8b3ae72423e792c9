#pragma once
// A bank-link payment page (command 1032): its address, its kind ("gold" or "ruby") and a third text
// the client does not use.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveGetLinkPayAtm : public CPacket {
  public:
    ReceiveGetLinkPayAtm(const char* payload, int length);
    void readData();

    std::string url;
    std::string kind;
    std::string third;
};
