/*
 * Reads a feed's reply in wire order: animal, rewards, next food.
 */
#include "Game/ZooEvent/ReceiveFeedEventAnimal.h"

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
        // Both fields are read before the id is judged, so a dropped reward leaves the reader at
        // the next one.
        if (keepItemId(reward.itemId, "feeding reward")) rewards.push_back(reward);
    }
    nextItemId = getString();
    nextCount = getInt();
    // An empty id passes without a check.
    if (!nextItemId.empty() && !keepItemId(nextItemId, "next food")) {
        nextItemId.clear();
        nextCount = 0;
    }
}
