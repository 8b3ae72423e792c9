#pragma once
// An empty request; the sender sets its command id (the honey data request is 20003).
#include <string>

#include "Network/packet/CPacket.h"

class SendGetGeneralData : public CPacket {
  public:
    SendGetGeneralData();
    void putData();

    // Kept for callers that name a data set; never written.
    std::string data;
};
