/*
 * Writes the leading orders that fit as two parallel lists, ids and then counts, each with its own
 * length.
 */
#include "Game/AutoPlay/net/SendItemAutoMap.h"

#include "Network/packet/CommandId.h"
#include "engine/base/Log.h"

SendItemAutoMap::SendItemAutoMap() : CPacket(kCapacity) {
    setCommandId(cmd::kItemAutoMap);
    setControllerId(1);
}

void SendItemAutoMap::putData(const std::vector<std::pair<std::string, int>>& orders) {
    // Both counts and every record must fit: 2 + 2 bytes of counts, 2 + id bytes + 4 per record.
    size_t fit = 0;
    size_t bytes = 4;
    for (const auto& order : orders) {
        const size_t record = 2 + order.first.size() + 4;
        // The first record that does not fit ends the list, even if a later one would. With
        // 10-byte ids a record takes 16 bytes, so 1249 records fill 19988 bytes and the next is
        // left out.
        if (order.first.size() > 0xffff || bytes + record > static_cast<size_t>(kCapacity) || fit >= 0x7fff)
            break;
        bytes += record;
        ++fit;
    }
    if (fit < orders.size()) eng::log("auto-play order list cut to %zu of %zu records", fit, orders.size());
    putShort(static_cast<int>(fit));
    for (size_t i = 0; i < fit; ++i) putString(orders[i].first);
    putShort(static_cast<int>(fit));
    for (size_t i = 0; i < fit; ++i) putInt(orders[i].second);
    pack();
}
