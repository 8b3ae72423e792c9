#include "Game/ChristmasEvent/net/ReceiveNoelListItem.h"

namespace {
// A food id is at least its 16-bit length.
constexpr int kMinFoodBytes = 2;
}  // namespace

void ReceiveNoelListItem::readData() {
    parseHeader();
    const int n = boundedCount(getShort(), kMinFoodBytes);
    foods.clear();
    for (int i = 0; i < n; ++i) foods.push_back(getString());
    mustSelect = getByte() != 0;
    selected = getString();
    candyValue = getInt();
}
