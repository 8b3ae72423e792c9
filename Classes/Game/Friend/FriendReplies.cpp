/*
 * Routes the two friend-list replies through one handler into friendMgr, dropping an answer whose
 * request is not on record in its requests.
 */
#include "Game/Friend/FriendReplies.h"

#include "Game/Friend/FriendMgr.h"
#include "Game/Friend/net/ReceiveGetFriendList.h"
#include "Game/RoadShop/GUIRoadShop.h"
#include "Gui/GUIMgr.h"
#include "Network/packet/CommandId.h"

namespace {

void onFriendList(int command, const char* payload, int length) {
    if (!friendMgr || !friendMgr->requests.answered(command)) return;
    ReceiveGetFriendList reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused)) return;
    if (friendMgr) friendMgr->initData(&reply);
    // Runs after initData, so the button is updated against the new lists; the NPC reply leaves it
    // alone.
    if (command == cmd::kGetFriendList && guiMgr && guiMgr->roadShop) guiMgr->roadShop->updateFriendButton();
}

}  // namespace

const ReplyTable& friendReplies() {
    static const ReplyTable table{
        "friends",
        {
            {cmd::kGetFriendList, onFriendList},
            {cmd::kGetDataNpcFriend, onFriendList},
        },
    };
    return table;
}
