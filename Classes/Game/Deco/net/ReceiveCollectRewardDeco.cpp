#include "Game/Deco/net/ReceiveCollectRewardDeco.h"

ReceiveCollectRewardDeco::ReceiveCollectRewardDeco(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveCollectRewardDeco::readData() {
    parseHeader();
    reward = getString();
    x = getInt();
    y = getInt();
    // The reward goes to storage and names its picture: an unusable id is no reward.
    if (!reward.empty() && !keepItemId(reward, "decoration's reward")) reward.clear();
}
