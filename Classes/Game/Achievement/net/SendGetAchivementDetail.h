#pragma once
// Asks for the event times counted in an achievement's window (command 9025): byte the server id
// (type + 1), byte its tier.
#include "Network/packet/CPacket.h"

class SendGetAchivementDetail : public CPacket {
  public:
    SendGetAchivementDetail();
    void putData(int serverId, int tier);
};
