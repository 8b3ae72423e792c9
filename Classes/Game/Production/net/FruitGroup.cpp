/*
 * Resets a fruit group to its defaults and reads counted lists of groups out of a reply.
 */
#include "Game/Production/net/FruitGroup.h"

#include "Network/packet/ListCount.h"
#include "Network/packet/MessageBuffer.h"

namespace {
// Two int32 flags and one int16 value: 10 bytes for each group.
constexpr int kGroupBytes = 4 + 4 + 2;
}

void FruitGroup::clean() {
    harvested = false;
    serverFlag = false;
    serverValue = 0;
}

void FruitGroup::readList(MessageBuffer& in, std::vector<FruitGroup>& out) {
    const int count = readListCount(in, kGroupBytes);
    for (int i = 0; i < count; ++i) {
        FruitGroup group;
        group.harvested = in.getInt() > 0;
        group.serverFlag = in.getInt() > 0;
        group.serverValue = static_cast<short>(in.getShort());
        // Appends without clearing, so groups already in the list stay in front.
        out.push_back(group);
    }
}
