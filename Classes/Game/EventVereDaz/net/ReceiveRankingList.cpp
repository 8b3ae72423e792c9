/*
 * Reads the ranking rows in the order they arrive, without sorting them.
 */
#include "Game/EventVereDaz/net/ReceiveRankingList.h"

#include <algorithm>

#include "Game/EventVereDaz/net/VereDazWire.h"

void ReceiveRankingList::readData() {
    parseHeader();
    const int count = boundedCount(getShort(), veredaz::kRankingBytes);
    rows.clear();
    rows.reserve(std::min(count, veredaz::kMaxEntries));
    // The count is bounded by the smallest row, so longer strings can still use up the bytes
    // early.
    for (int i = 0; i < count && !readPastEnd(); ++i) {
        RankingItem row;
        row.uId = getInt();
        row.name = getString();
        row.weight = getInt();
        row.avatar = getString();
        row.rank = getInt();
        // 98 stays 98, while 150 becomes 99.
        if (row.rank > kLastRank - 1) row.rank = kLastRank;
        if (veredaz::keep(i, "ranking rows")) rows.push_back(std::move(row));
    }
}
