#include "Game/ZooEvent/net/ReceiveFeedEventAnimal.h"

#include <map>

#include "Network/packet/ItemId.h"
#include "Utility/Saturating.h"
#include "engine/base/Log.h"

ReceiveFeedEventAnimal::ReceiveFeedEventAnimal(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveFeedEventAnimal::readData() {
    parseHeader();
    animalId = getString();
    // Each reward is at least an empty string and a count. An item listed again adds to its first
    // entry: the game credits and flies each item once, however long the list.
    const int n = boundedCount(getInt(), 2 + 4);
    std::map<std::string, size_t> entryOf;
    // Rewards left out are logged once for each cause, naming the first.
    int unusableIds = 0, belowOne = 0;
    RewardObj firstBelowOne;
    for (int i = 0; i < n && !readPastEnd(); ++i) {
        RewardObj reward;
        reward.itemId = getString();
        reward.count = getInt();
        if (readPastEnd()) break;
        if (!wire::isItemId(reward.itemId)) {
            ++unusableIds;
            continue;
        }
        if (reward.count <= 0) {
            if (belowOne++ == 0) firstBelowOne = reward;
            continue;
        }
        auto [at, fresh] = entryOf.emplace(reward.itemId, rewards.size());
        if (fresh)
            rewards.push_back(reward);
        else
            sat::addTo(rewards[at->second].count, reward.count);
    }
    if (unusableIds > 0)
        eng::log("reply %d: feeding reward with an unusable item id, left out (%d in all)", getCommandId(),
                 unusableIds);
    if (belowOne > 0)
        eng::log("reply %d: feeding reward %s with a count of %d, left out (%d in all)", getCommandId(),
                 firstBelowOne.itemId.c_str(), firstBelowOne.count, belowOne);
    nextItemId = getString();
    nextCount = getInt();
    if (!nextItemId.empty() && (!keepItemId(nextItemId, "next food") || nextCount < 0)) {
        nextItemId.clear();
        nextCount = 0;
    }
}
