// The order replies over any payload, through the dispatcher: the first byte chooses the command, the
// rest is the body after a success header. The readers stay inside the payload, and the order manager
// only ever holds slots whose numbers the wire can carry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Orders/OrderSlot.h"
#include "Network/GameClientListener.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CPacket.h"
#include "ReplyTables.h"
#include "engine/base/Log.h"
#include "support/ReplyFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLogs();
    if (size < 2) return 0;
    static const int kCommands[] = {10001, 10002, 10003, 10009, 10010, 10011};
    const int command = kCommands[data[0] % 6];
    const int error = data[1] % 4 == 0 ? 16 : 0;  // 16: the retry path of 10009
    std::vector<char> payload = {1, static_cast<char>(command >> 8), static_cast<char>(command & 0xff),
                                 static_cast<char>(error)};
    payload.insert(payload.end(), data + 2, data + size);
    npcOrderMgr = new NpcOrderMgr();
    GameClientListener dispatcher(replyTables());
    for (int round = 0; round < 2; ++round) {
        CPacket packet(payload.data(), static_cast<int>(payload.size()));
        packet.setControllerId(packet.getByte());
        packet.setCommandId(packet.getShort());
        dispatcher.onReceived(&packet);
    }
    for (int kind : {1, 2}) {
        for (const auto& [number, slot] : *npcOrderMgr->getOrderMap(kind)) {
            if (number < 0 || number > 127 || slot->getSlot() != number || slot->getType() != kind)
                std::abort();
            if (slot->getTimeToWait() < 0) std::abort();
        }
    }
    delete npcOrderMgr;
    npcOrderMgr = nullptr;
    SocketClientMgr::destroyInstance();  // drops the requests queued on the unconnected client
    return 0;
}
