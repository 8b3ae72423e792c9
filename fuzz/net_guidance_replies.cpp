// The tutorial, achievement and notice replies over any payload, through the dispatcher: the first byte
// chooses the command, the second whether the header carries an error, the rest is the body. The
// readers stay inside the payload, achievements keep tiers the window can draw, and notices keep their
// places in the server's list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "Game/Achievement/AchivementMgr.h"
#include "Game/Notice/NoticeMgr.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Network/GameClientListener.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CPacket.h"
#include "ReplyTables.h"
#include "engine/base/Log.h"
#include "support/ReplyFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLogs();
    if (size < 2) return 0;
    static const int kCommands[] = {1042, 9013, 9014, 9015, 9023, 9024, 9025};
    const int command = kCommands[data[0] % 7];
    const int error = data[1] % 4 == 0 ? 1 : 0;
    std::vector<char> payload = {1, static_cast<char>(command >> 8), static_cast<char>(command & 0xff),
                                 static_cast<char>(error)};
    payload.insert(payload.end(), data + 2, data + size);
    tutorialMgr = new TutorialMgr();
    GameClientListener dispatcher(replyTables());
    for (int round = 0; round < 2; ++round) {
        CPacket packet(payload.data(), static_cast<int>(payload.size()));
        packet.setControllerId(packet.getByte());
        packet.setCommandId(packet.getShort());
        dispatcher.onReceived(&packet);
    }
    for (const ItemAchivement& record : AchivementMgr::getInstance()->list())
        if (record.tier < 0 || record.tier > AchivementMgr::kTiers) std::abort();
    std::set<int> indexes;
    NoticeMgr* notices = NoticeMgr::shared();
    for (int i = 0; i < notices->getCountOfItems(); ++i) {
        const int index = notices->getItemDataAt(i)->index;
        if (index < 0 || !indexes.insert(index).second) std::abort();
    }
    AchivementMgr::destroyInstance();
    notices->destroy();
    delete tutorialMgr;
    tutorialMgr = nullptr;
    SocketClientMgr::destroyInstance();  // drops the requests queued on the unconnected client
    return 0;
}
