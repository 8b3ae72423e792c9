// The Christmas event's replies over any payload: the first byte chooses the reply, the rest is the
// payload. The readers stay inside the payload, a list holds no more entries than the bytes can carry,
// and the event takes any answer, refused or short, without a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/ChristmasEvent/net/ReceiveMyNoelEventInfo.h"
#include "Game/ChristmasEvent/net/ReceiveNoelEventStatic.h"
#include "Game/ChristmasEvent/net/ReceiveNoelFeedItemResult.h"
#include "Game/ChristmasEvent/net/ReceiveNoelListItem.h"
#include "Game/ChristmasEvent/net/ReceiveNoelRanking.h"
#include "Game/ChristmasEvent/net/ReceiveNoelSelectBonus.h"
#include "Game/ChristmasEvent/net/ReceiveNoelSelectItem.h"
#include "Network/packet/CommandId.h"
#include "support/ReplyFuzz.h"

using fuzzsupport::checkBounds;

namespace {

// Decodes the payload with a reader that lives only for this call and hands it to checkBounds. It
// suits the replies whose lists are not measured here; the event gets the same raw bytes
// separately through onReply.
template <class Reply>
void readOnly(const char* payload, int length) {
    Reply reply(payload, length);
    reply.readData();
    checkBounds(reply);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLogs();
    // An empty input has no selector byte, and size - 1 would wrap around. One byte is enough: it
    // gives length 0, so the readers also meet an empty payload.
    if (size == 0) return 0;
    const char* payload = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);
    // Nothing here resets this shared object between inputs, so whatever state a reply leaves in
    // it is still there for the next one.
    NoelEventMgr* event = NoelEventMgr::shared();
    switch (data[0] % 7) {
        case 0:
            readOnly<ReceiveNoelEventStatic>(payload, length);
            event->onReply(cmd::kGetNoelEventStatics, payload, length);
            break;
        case 1:
            readOnly<ReceiveMyNoelEventInfo>(payload, length);
            event->onReply(cmd::kGetMyNoelEventInfo, payload, length);
            break;
        case 2: {
            ReceiveNoelListItem reply(payload, length);
            reply.readData();
            checkBounds(reply);
            // Two bytes is the least a food can take. With a length of 5, two foods pass (4) and
            // three abort (6).
            if (reply.foods.size() * 2 > static_cast<size_t>(length)) std::abort();
            event->onReply(cmd::kGetListItemToSelect, payload, length);
            break;
        }
        case 3:
            readOnly<ReceiveNoelSelectItem>(payload, length);
            event->onReply(cmd::kSelectItemEvent, payload, length);
            break;
        case 4:
            readOnly<ReceiveNoelFeedItemResult>(payload, length);
            event->onReply(cmd::kFeedNoelItem, payload, length);
            break;
        case 5: {
            ReceiveNoelSelectBonus reply(payload, length);
            reply.readData();
            checkBounds(reply);
            // A gift counts for at least six bytes, so a 12-byte payload may yield two gifts but
            // not three.
            if (reply.gifts.size() * 6 > static_cast<size_t>(length)) std::abort();
            event->onReply(cmd::kSelectNoelBonus, payload, length);
            break;
        }
        default: {
            ReceiveNoelRanking reply(payload, length);
            reply.readData();
            checkBounds(reply);
            // At twelve bytes a row, 30 bytes leave room for two rows (24); a third would need 36
            // and aborts.
            if (reply.rows.size() * 12 > static_cast<size_t>(length)) std::abort();
            event->onReply(cmd::kGetNoelRanking, payload, length);
            break;
        }
    }
    return 0;
}
