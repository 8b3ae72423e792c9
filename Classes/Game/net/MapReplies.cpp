#include "Game/net/MapReplies.h"

#include "Game/Friend/FriendMgr.h"
#include "Game/net/FarmReplyReading.h"
#include "Game/net/NotifyItemDrop.h"
#include "Game/net/ReceiveGetMapItemData.h"
#include "Game/net/ReceivePlaceObject.h"
#include "Network/packet/CommandId.h"
#include "engine/base/Log.h"

namespace {

void onPlaceObject(int command, const char* payload, int length) {
    ReceivePlaceObject reply(payload, length);
    const bool read = readReply(reply, ReplyBody::wholeOrRefused);
    GameWorld* world = farmreplies::world();
    if (!world) return;
    // Only a purchase waiting for it is placed: one to none would name whatever stands on its tile.
    if (!world->getPlacedPurchases().isHolding(command)) {
        eng::log("reply %d answers no purchase, dropped", command);
        return;
    }
    // A refusal undoes the purchase it answers; a success cut short leaves it as the server took it.
    if (world->getPlacedPurchases().settle(*world, command, reply.getErrorCode())) return;
    if (read && reply.getErrorCode() == 0) world->processPlaceObjCmd(&reply);
}

void onItemDrop(int, const char* payload, int length) {
    NotifyItemDrop push(payload, length);
    if (readReply(push, ReplyBody::whole) && game) game->processDropItem(&push);
}

void onMapItemData(int command, const char* payload, int length) {
    if (!farmreplies::asked(command)) return;
    ReceiveGetMapItemData reply(payload, length);
    if (!farmreplies::readLoad(reply)) return;
    if (game) game->initMapItemData(reply.items);
    if (!farmreplies::ownFarm() && friendMgr) friendMgr->sendGetMachineData();
}

}  // namespace

const ReplyTable& mapReplies() {
    static const ReplyTable table{
        "farm map",
        {
            {cmd::kPlaceObject, onPlaceObject},
            {cmd::kNotifyItemDrop, onItemDrop},
            {cmd::kGetMapItemData, onMapItemData},
        },
    };
    return table;
}
