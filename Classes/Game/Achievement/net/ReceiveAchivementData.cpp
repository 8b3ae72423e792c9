#include "Game/Achievement/net/ReceiveAchivementData.h"

namespace {
constexpr int kRecordBytes = 1 + 1 + 4;
}  // namespace

void ReceiveAchivementData::readData() {
    parseHeader();
    // A count the remaining bytes cannot hold is bounded, and the reply is marked short.
    count = boundedCount(getShort(), kRecordBytes);
    records.resize(static_cast<size_t>(count));
    for (ItemAchivement& record : records) {
        record.type = getByte();
        record.tier = getByte();
        record.count = getInt();
    }
}
