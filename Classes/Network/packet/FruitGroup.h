#pragma once
// One fruit group of a fruit tree, as the fruit-tree load (8001) and the group update (8006) send it.
#include <vector>

class MessageBuffer;

struct FruitGroup {
    bool harvested = false;
    bool flag = false;
    short value = 0;

    // Reads a count (int16) and that many groups (harvested and flag as int32, true when greater than
    // 0; value as int16), appending new groups that the caller owns.
    static void readList(MessageBuffer& in, std::vector<FruitGroup*>& out);
};
