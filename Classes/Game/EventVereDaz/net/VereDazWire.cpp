/*
 * Reads the repeated groups of the replies from the packet's cursor, so each function must be
 * called where its group starts. Records are consumed in full before any filter runs, which keeps
 * later fields aligned when an entry is dropped. The cap shared by the lists sits in keep, and
 * readRewardLists nests readProducts.
 */
#include "Game/EventVereDaz/net/VereDazWire.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace veredaz {

// Records 0 to 199 are kept and only index 200 logs, so a list of 500 gives one line, not 300.
bool keep(int index, const char* list) {
    if (index < kMaxEntries) return true;
    if (index == kMaxEntries) eng::log("weekly event: %s beyond %d entries dropped", list, kMaxEntries);
    return false;
}

std::vector<ProductObject> readProducts(CPacket& in) {
    const int count = in.boundedCount(in.getShort(), kProductBytes);
    std::vector<ProductObject> items;
    items.reserve(std::min(count, kMaxEntries));
    for (int i = 0; i < count && !in.readPastEnd(); ++i) {
        std::string id = in.getString();
        const int num = in.getInt();
        // The index counts records read, not items kept, so an item left out still uses up the
        // cap.
        if (!keep(i, "items")) continue;
        // Rewards go to storage and name pictures: an unusable id or a count below one is no reward.
        if (!in.keepItemId(id, "reward")) continue;
        if (num <= 0) {
            eng::log("weekly event: reward %s with a count of %d, left out", id.c_str(), num);
            continue;
        }
        items.emplace_back(std::move(id), num);
    }
    return items;
}

std::vector<RewardInfoItem> readRewardLists(CPacket& in) {
    const int count = in.boundedCount(in.getShort(), kPackBytes);
    std::vector<RewardInfoItem> lists;
    lists.reserve(std::min(count, kMaxEntries));
    for (int i = 0; i < count && !in.readPastEnd(); ++i) {
        RewardInfoItem list{readProducts(in)};
        if (keep(i, "item lists")) lists.push_back(std::move(list));
    }
    return lists;
}

std::vector<int> readInts(MessageBuffer& in) {
    // A record is exactly 4 bytes, so a bounded count needs no end check in the loop.
    const int count = in.boundedCount(in.getShort(), 4);
    std::vector<int> values;
    values.reserve(std::min(count, kMaxEntries));
    for (int i = 0; i < count; ++i) {
        const int value = in.getInt();
        if (keep(i, "numbers")) values.push_back(value);
    }
    return values;
}

void readFood(CPacket& in, ProductObject& food, int& foodWeight) {
    food.id = in.getString();
    food.num = in.getInt();
    // Stays set even when the food is cleared below.
    foodWeight = in.getInt();
    // Each feeding takes that food from storage: an unusable id or a count below one is no food.
    if (food.id.empty()) return;
    if (!in.keepItemId(food.id, "food") || food.num <= 0) {
        if (food.num <= 0)
            eng::log("weekly event: food %s at %d a feeding, left out", food.id.c_str(), food.num);
        food = ProductObject();
    }
}

}  // namespace veredaz
