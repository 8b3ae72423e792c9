// The guild and guild chat replies over any payload: the first byte chooses the reader, the rest is
// the payload. Every reader stays inside the payload and no list holds more records than the payload
// could carry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Game/Guild/net/NotifyBuyItemGuild.h"
#include "Game/Guild/net/NotifyChatGuild.h"
#include "Game/Guild/net/NotifyGuild.h"
#include "Game/Guild/net/NotifySellItemGuild.h"
#include "Game/Guild/net/ReceiveBuyItemGuild.h"
#include "Game/Guild/net/ReceiveCreateGuild.h"
#include "Game/Guild/net/ReceiveDataShopUserGuild.h"
#include "Game/Guild/net/ReceiveGetAllGuild.h"
#include "Game/Guild/net/ReceiveGetChatGuild.h"
#include "Game/Guild/net/ReceiveGetCountChatGuild.h"
#include "Game/Guild/net/ReceiveGetDataGuild.h"
#include "Game/Guild/net/ReceiveGetDataShopGuild.h"
#include "Game/Guild/net/ReceiveGetListOnline.h"
#include "Game/Guild/net/ReceiveGetMemberJoinGuild.h"
#include "Game/Guild/net/ReceiveGetMoneyShopGuild.h"
#include "Game/Guild/net/ReceiveGuildData.h"
#include "Game/Guild/net/ReceiveJoinGuild.h"
#include "Game/Guild/net/ReceiveKickMemGuild.h"
#include "Game/Guild/net/ReceiveLeaveGuild.h"
#include "Game/Guild/net/ReceiveResponsetJoinGuild.h"
#include "Game/Guild/net/ReceiveSellItemGuild.h"
#include "Game/Guild/net/ResponseEditInfoGuild.h"
#include "support/ReplyFuzz.h"

using fuzzsupport::checkBounds;

namespace {

// Runs one reader over the payload and passes it to checkBounds. Nothing is kept afterwards: the
// guild replies are only decoded here, with no manager taking the result, so one input cannot
// affect the next through this function.
template <class Reply>
void readOnly(const char* payload, int length) {
    Reply reply(payload, length);
    reply.readData();
    checkBounds(reply);
}

// A list reader: besides the bounds, its records never outnumber what the payload could hold.
template <class Reply, class List>
void readList(const char* payload, int length, List Reply::*list, size_t minRecordBytes) {
    // The reader must have run before either check, as both the position and the list are filled
    // by readData.
    Reply reply(payload, length);
    reply.readData();
    checkBounds(reply);
    // Multiplying the count avoids the rounding a division would bring. With a floor of 13 and a
    // length of 30, two records pass (26) and three abort (39). A list left empty always passes.
    if ((reply.*list).size() * minRecordBytes > static_cast<size_t>(length)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLogs();
    // Without a first byte there is no reader to choose, and size - 1 would wrap. An input of one
    // byte goes on with an empty payload.
    if (size == 0) return 0;
    const char* payload = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);
    // The remainder runs from 0 to 21, with 21 falling to the default. As 256 is 11 times 22 plus
    // 14, remainders 0 to 13 come from twelve byte values each and the others from eleven.
    switch (data[0] % 22) {
        case 0:
            // The floor comes from the reader class itself, so a change to the constant there
            // reaches this check without an edit here. The next four cases do the same.
            readList(payload, length, &ReceiveGetAllGuild::guilds, ReceiveGetAllGuild::kMinEntryBytes);
            break;
        case 1:
            readList(payload, length, &ReceiveGuildData::members, ReceiveGuildData::kMinEntryBytes);
            break;
        case 2:
            readList(payload, length, &ReceiveGetMemberJoinGuild::requests,
                     ReceiveGetMemberJoinGuild::kMinEntryBytes);
            break;
        case 3:
            readList(payload, length, &ReceiveGetDataShopGuild::offers,
                     ReceiveGetDataShopGuild::kMinEntryBytes);
            break;
        case 4:
            readList(payload, length, &ReceiveDataShopUserGuild::offers,
                     ReceiveDataShopUserGuild::kMinEntryBytes);
            break;
        case 5:
            // This floor is written out here, not taken from the reader, so it has to be kept in
            // step by hand if the record layout changes. Too high a value would abort on valid
            // replies.
            readList(payload, length, &ReceiveGetChatGuild::records, 13);
            break;
        case 6:
            // Four bytes for each id: a 10-byte payload can give two ids (8) but not three (12).
            readList(payload, length, &ReceiveGetListOnline::userIds, 4);
            break;
        case 7:
            // The remaining replies go through readOnly, so only their bounds are checked, not the
            // size of any list.
            readOnly<ReceiveCreateGuild>(payload, length);
            break;
        case 8:
            readOnly<ReceiveJoinGuild>(payload, length);
            break;
        case 9:
            readOnly<NotifyGuild>(payload, length);
            break;
        case 10:
            readOnly<ReceiveLeaveGuild>(payload, length);
            break;
        case 11:
            readOnly<ReceiveGetDataGuild>(payload, length);
            break;
        case 12:
            readOnly<ReceiveSellItemGuild>(payload, length);
            break;
        case 13:
            readOnly<ReceiveBuyItemGuild>(payload, length);
            break;
        case 14:
            readOnly<ResponseEditInfoGuild>(payload, length);
            break;
        case 15:
            readOnly<ReceiveKickMemGuild>(payload, length);
            break;
        case 16:
            readOnly<ReceiveGetMoneyShopGuild>(payload, length);
            break;
        case 17:
            readOnly<ReceiveResponsetJoinGuild>(payload, length);
            break;
        case 18:
            readOnly<NotifySellItemGuild>(payload, length);
            break;
        case 19:
            readOnly<NotifyBuyItemGuild>(payload, length);
            break;
        case 20:
            readOnly<NotifyChatGuild>(payload, length);
            break;
        default:
            readOnly<ReceiveGetCountChatGuild>(payload, length);
            break;
    }
    return 0;
}
