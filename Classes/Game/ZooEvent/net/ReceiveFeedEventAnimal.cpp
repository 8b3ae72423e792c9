#include "Game/ZooEvent/net/ReceiveFeedEventAnimal.h"

#include "engine/base/Log.h"

ReceiveFeedEventAnimal::ReceiveFeedEventAnimal(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveFeedEventAnimal::readData() {
    parseHeader();
    animalId = getString();
    // Each reward is at least an empty string and a count.
    const int n = boundedCount(getInt(), 2 + 4);
    for (int i = 0; i < n && !readPastEnd(); ++i) {
        RewardObj reward;
        reward.itemId = getString();
        reward.count = getInt();
        if (!keepItemId(reward.itemId, "feeding reward")) continue;
        if (reward.count <= 0) {
            eng::log("reply %d: feeding reward %s with a count of %d, left out", getCommandId(),
                     reward.itemId.c_str(), reward.count);
            continue;
        }
        rewards.push_back(reward);
    }
    nextItemId = getString();
    nextCount = getInt();
    if (!nextItemId.empty() && (!keepItemId(nextItemId, "next food") || nextCount < 0)) {
        nextItemId.clear();
        nextCount = 0;
    }
}
