#include "Game/Notice/NoticeReplies.h"

#include "Game/Notice/NoticeMgr.h"
#include "Game/Notice/net/CmdGetContentNotice.h"
#include "Game/Notice/net/CmdGetListNotice.h"
#include "Game/Notice/net/CmdReceiveGetGiftNotice.h"
#include "Network/packet/CommandId.h"

namespace {

// Each answer settles a request of its command: one to none lists, shows or gives nothing.
void onNoticeList(int command, const char* payload, int length) {
    if (!NoticeMgr::shared()->requests.answered(command)) return;
    CmdGetListNotice reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused)) NoticeMgr::shared()->processListNotice(reply.notices);
}

// The content is kept under its index for good: a refusal without its body has none to keep.
void onNoticeContent(int command, const char* payload, int length) {
    if (!NoticeMgr::shared()->requests.answered(command)) return;
    CmdGetContentNotice reply(payload, length);
    if (readReply(reply, ReplyBody::whole)) NoticeMgr::shared()->processGetContentNotice(reply.takeContent());
}

void onNoticeGift(int command, const char* payload, int length) {
    if (!NoticeMgr::shared()->requests.answered(command)) return;
    CmdReceiveGetGiftNotice reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused))
        NoticeMgr::shared()->processGetItemBonus(reply.index, reply.getErrorCode() == 0);
}

}  // namespace

const ReplyTable& noticeReplies() {
    static const ReplyTable table{
        "notices",
        {
            {cmd::kGetListNotice, onNoticeList},
            {cmd::kGetContentNotice, onNoticeContent},
            {cmd::kGetBonusNotice, onNoticeGift},
        },
    };
    return table;
}
