#pragma once
// What the replies about the farm on screen share: its world, whose farm it is, the load chain's
// reading rule and next request, and the answers of the buildings that are unlocked and then built.
#include <utility>

#include "Game.h"
#include "Game/GameWorld.h"
#include "Network/SendPacket.h"
#include "Network/packet/ReceiveGeneral.h"
#include "Utility/DataMgr.h"

namespace farmreplies {

inline GameWorld* world() {
    return game ? game->world : nullptr;
}

inline bool ownFarm() {
    return dataMgr && dataMgr->isMyFarm();
}

// A farm-load reply: a success whose readers ran short would leave a farm with objects missing, so the
// load stops there and the session asks the player to load again. A refusal goes on with what it
// carried (an empty list when it came as its header alone).
template <class Reply>
bool readLoad(Reply& reply) {
    if (readReply(reply, ReplyBody::wholeOrRefused,
                  "farm reply %d is shorter than its records, the load stops"))
        return true;
    if (game) game->processLoadFailed(reply.getCommandId());
    return false;
}

// Whether a load list answers its request of this load (a list nothing asked for is dropped).
inline bool asked(int command) {
    return game && game->answersLoadList(command);
}

// A request of the load chain, noted as asked so that its list is taken when it comes.
template <class Request, class... Args>
void sendNext(Args&&... args) {
    Request request;
    request.putData(std::forward<Args>(args)...);
    sendRequest(request);
    if (game) game->askLoadList(request.getCommandId());
}

// The unlock (first command) and the built-done (second) of a building on the map: applied on success;
// a refused request is given back by the building. Each answers the building's own request in flight
// (`requests`): one to none is dropped.
template <class Building>
void answerBuilding(Building* building, int command, int unlockCommand, const char* payload, int length) {
    ReceiveGeneral reply(payload, length);
    if (!building || !building->requests.answered(command)) return;
    if (!readReply(reply, ReplyBody::wholeOrRefused)) return;
    if (reply.getErrorCode() != 0)
        building->processRequestRefused(command);
    else if (command == unlockCommand)
        building->processUnlockBuilt();
    else
        building->processBuiltDone();
}

}  // namespace farmreplies
