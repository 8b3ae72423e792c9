#pragma once
// The int16 count in front of a list of a farm reply. A body that ends before the count (a refused
// load reply has none) is an empty list, not a short reply; a count the remaining bytes cannot hold
// is bounded and marks the buffer as short.
#include "Network/packet/MessageBuffer.h"

inline int readListCount(MessageBuffer& in, int minRecordBytes) {
    if (in.remaining() < 2) return 0;
    return in.boundedCount(in.getShort(), minRecordBytes);
}
