#include "Game/Notice/NoticeReplies.h"

#include "Game/Notice/NoticeMgr.h"
#include "Game/Notice/net/CmdGetContentNotice.h"
#include "Game/Notice/net/CmdGetListNotice.h"
#include "Game/Notice/net/CmdReceiveGetGiftNotice.h"
#include "Network/packet/CommandId.h"

namespace {

void onNoticeList(int, const char* payload, int length) {
    CmdGetListNotice reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused)) NoticeMgr::shared()->processListNotice(reply.notices);
}

// The content is kept under its index for good: a refusal without its body has none to keep.
void onNoticeContent(int, const char* payload, int length) {
    CmdGetContentNotice reply(payload, length);
    if (readReply(reply, ReplyBody::whole)) NoticeMgr::shared()->processGetContentNotice(reply.takeContent());
}

void onNoticeGift(int, const char* payload, int length) {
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
