#include "Game/Deco/net/ReceiveCollectRewardDeco.h"

ReceiveCollectRewardDeco::ReceiveCollectRewardDeco(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveCollectRewardDeco::readData() {
    parseHeader();
    reward = getString();
    x = getInt();
    y = getInt();
}
