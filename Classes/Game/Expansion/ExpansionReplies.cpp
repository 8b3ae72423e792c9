#include "Game/Expansion/ExpansionReplies.h"

#include "Game/Expansion/ExpansionMgr.h"
#include "Game/Expansion/net/ReceiveGetExpansionData.h"
#include "Network/packet/CommandId.h"

namespace {

// Applied whatever its error byte: a refusal without a body locks every part. A list cut short locks
// nothing rather than keep the land of the farm shown before.
void onExpansionData(int, const char* payload, int length) {
    ReceiveGetExpansionData reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused))
        ExpansionMgr::shared()->processDataOpened(reply.parts);
    else
        ExpansionMgr::shared()->clearAll();
}

}  // namespace

const ReplyTable& expansionReplies() {
    static const ReplyTable table{
        "expansion",
        {
            {cmd::kGetExpansionData, onExpansionData},
        },
    };
    return table;
}
