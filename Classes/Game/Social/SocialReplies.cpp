#include "Game/Social/SocialReplies.h"

#include "Game.h"
#include "Game/Social/SocialMgr.h"
#include "Game/Social/net/ReceiveGetInfoFriendFacebook.h"
#include "Game/Social/net/ReceiveSetSocialInfo.h"
#include "Network/packet/CommandId.h"
#include "engine/base/Log.h"

namespace {

// A cut reply keeps the lists read before the cut; the friend lists are rebuilt from them.
void onSocialFriends(int command, const char* payload, int length) {
    ReceiveGetInfoFriendFacebook reply(payload, length);
    if (!readReply(reply, ReplyBody::whole)) return;
    if (reply.wasCut()) eng::log("reply %d is cut, its whole lists kept", command);
    SocialMgr* social = SocialMgr::shared();
    if (command == cmd::kGetInfoFriendFacebook)
        social->getFacebookMgr()->setInfoDataFriendVuri(&reply);
    else
        social->getRiroRez()->setInfoDataFriendVuri(&reply);
}

// A refused reply carries no body: there is no linked farm to act on. Only the answer to the game's
// own linking names the farm the account links to.
void onSocialInfoSet(int command, const char* payload, int length) {
    if (!game || !game->answersSession(command)) return;
    ReceiveSetSocialInfo reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && game)
        game->processReplySetInfoSocial(&reply);
}

}  // namespace

const ReplyTable& socialReplies() {
    static const ReplyTable table{
        "social",
        {
            {cmd::kGetInfoFriendFacebook, onSocialFriends},
            {cmd::kGetInfoFriendVuri, onSocialFriends},
            {cmd::kSetInfoSocial, onSocialInfoSet},
            {cmd::kAuthenTokenVuri, onSocialInfoSet},
        },
    };
    return table;
}
