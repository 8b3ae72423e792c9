#include "Game/ChristmasEvent/ChristmasReplies.h"

#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Network/packet/CommandId.h"

namespace {

// The event reads its replies only once its manager is made; before, nothing of it is in flight.
void onEventReply(int command, const char* payload, int length) {
    if (NoelEventMgr::exists()) NoelEventMgr::shared()->onReply(command, payload, length);
}

}  // namespace

const ReplyTable& christmasReplies() {
    static const ReplyTable table{
        "christmas",
        {
            {cmd::kGetNoelEventStatics, onEventReply},
            {cmd::kGetMyNoelEventInfo, onEventReply},
            {cmd::kGetListItemToSelect, onEventReply},
            {cmd::kSelectItemEvent, onEventReply},
            {cmd::kFeedNoelItem, onEventReply},
            {cmd::kSelectNoelBonus, onEventReply},
            {cmd::kGetNoelRanking, onEventReply},
        },
    };
    return table;
}
