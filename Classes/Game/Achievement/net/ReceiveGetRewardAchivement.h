#pragma once
// Answer to 9024: byte server id, byte tier; the claim is settled on the client.
#include "Network/packet/CPacket.h"

class ReceiveGetRewardAchivement : public CPacket {
  public:
    ReceiveGetRewardAchivement(const char* payload, int length) : CPacket(payload, length) {}
    void readData();

    int serverId = 0;
    int tier = 0;
};
