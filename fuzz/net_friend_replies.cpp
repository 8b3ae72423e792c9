// The friend replies over any payload: the first byte chooses the reply, the rest is the payload. The
// readers stay inside the payload, and the friend manager takes the lists into its tabs without
// listing a player it does not hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Game/Friend/FriendMgr.h"
#include "Game/Friend/net/ReceiveGetFriendList.h"
#include "Game/Social/net/ReceiveGetInfoFriendFacebook.h"
#include "Network/packet/ReceiveGetSocialPlayerInfo.h"
#include "Utility/FriendObj.h"
#include "engine/base/Log.h"
#include "support/ReplyFuzz.h"

using fuzzsupport::checkBounds;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLogs();
    if (size == 0) return 0;
    const char* payload = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);
    FriendMgr friends;
    switch (data[0] % 5) {
        case 0: {
            ReceiveGetFriendList reply(payload, length);
            reply.readData();
            checkBounds(reply);
            if (reply.friends.size() * 16 > static_cast<size_t>(length)) std::abort();
            friends.initData(&reply);
            break;
        }
        case 1: {
            ReceiveGetSocialPlayerInfo reply(payload, length);
            reply.readData();
            checkBounds(reply);
            break;
        }
        case 2: {
            ReceiveGetInfoFriendFacebook reply(payload, length);
            reply.readData();
            checkBounds(reply);
            if (reply.socialIds.size() * 2 + reply.userIds.size() * 4 > static_cast<size_t>(length))
                std::abort();
            break;
        }
        default:
            // 12006 and 12007 through the manager's listener, as the dispatcher hands them over.
            friends.onListenerNetwork(data[0] % 5 == 3 ? 12006 : 12007, payload, length);
            friends.onListenerNetwork(12006, payload, length);
            break;
    }
    for (const FriendObj* record : friends.getFriendShowList())
        if (!friends.isNpcFriendOwner(record->uid) && !friends.isFriendFollowing(record->uid)) std::abort();
    return 0;
}
