#pragma once
// Claims an achievement's tier (command 9024): byte the server id (type + 1), byte the tier after the claim.
#include "Network/packet/CPacket.h"

class SendGetRewardAchivement : public CPacket {
  public:
    SendGetRewardAchivement();
    void putData(int serverId, int tier);
};
