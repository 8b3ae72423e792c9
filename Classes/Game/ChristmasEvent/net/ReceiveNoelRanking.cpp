/*
 * Reads the ranking rows after the header and keeps them in the order received. The 12-byte
 * minimum is 2 + 4 + 2 + 4: an empty string is just its length.
 */
#include "Game/ChristmasEvent/net/ReceiveNoelRanking.h"

namespace {
// Two empty strings and two ints.
constexpr int kMinRowBytes = 12;
}  // namespace

void ReceiveNoelRanking::readData() {
    parseHeader();
    rows.clear();
    const int n = boundedCount(getShort(), kMinRowBytes);
    for (int i = 0; i < n; ++i) {
        RankingObject row;
        row.name = getString();
        row.score = getInt();
        row.avatar = getString();
        row.userId = getInt();
        rows.push_back(row);
    }
}
