#pragma once
// The value groups the weekly feeding event's replies share. Every list count is bounded by the bytes
// still left for its records before it sizes a list (a count that cannot fit marks the reply as
// short), and a list keeps at most kMaxEntries of its records: the rest are read past and dropped with
// a log line, so that a huge frame cannot make the ranking's sort or the screens' lists grow with it.
#include <vector>

#include "Game/EventVereDaz/ProductObject.h"
#include "Game/EventVereDaz/RewardInfoItem.h"
#include "Network/packet/CPacket.h"

namespace veredaz {

// Bytes of the smallest record of each list.
constexpr int kProductBytes = 6;   // string (16-bit length) and int32 count
constexpr int kPackBytes = 2;      // int16 item count
constexpr int kRankingBytes = 16;  // int32 id, string name, int32 weight, string avatar, int32 rank
constexpr int kSlotBytes = 9;      // int32 unused, int32 hour, flag byte
constexpr int kMaxEntries = 200;

// Whether a record of that index is kept; logs the first one that is not.
bool keep(int index, const char* list);

// A flag byte: true when it is not 0.
inline bool readFlag(MessageBuffer& in) {
    return in.getByte() != 0;
}

// An int16 count, then that many items of a string id and an int32 count; an item with an unusable
// id or a count below one is logged and left out.
std::vector<ProductObject> readProducts(CPacket& in);
// An int16 count, then that many item lists as readProducts reads them.
std::vector<RewardInfoItem> readRewardLists(CPacket& in);
// An int16 count, then that many int32.
std::vector<int> readInts(MessageBuffer& in);
// A food: its string id and int32 count, then the int32 weight one feeding adds. A food with an
// unusable id or a count below one is logged and read as none.
void readFood(CPacket& in, ProductObject& food, int& foodWeight);

}  // namespace veredaz
