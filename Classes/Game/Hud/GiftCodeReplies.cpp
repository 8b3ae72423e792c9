#include "Game/Hud/GiftCodeReplies.h"

#include "Game/Hud/GiftCodeMgr.h"
#include "Game/Hud/net/ReceiveGift.h"
#include "Network/packet/CommandId.h"

namespace {

// The reply's own error field decides (a refusal cut short reads the header's error byte there).
void onGiftCode(int command, const char* payload, int length) {
    if (!giftCodeMgr || !giftCodeMgr->requests.answered(command)) return;
    ReceiveGift reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused)) return;
    if (reply.error == 0)
        giftCodeMgr->receiveGift(reply.count, reply.itemIds, reply.amounts);
    else
        giftCodeMgr->raiseError(reply.error);
}

}  // namespace

const ReplyTable& giftCodeReplies() {
    static const ReplyTable table{
        "gift code",
        {
            {cmd::kGiftCode, onGiftCode},
        },
    };
    return table;
}
