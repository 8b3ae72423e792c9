#include "Network/FarmLoadHandlers.h"

#include "Game.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Deco/net/ReceiveDynamicDataDeco.h"
#include "Game/Deco/net/ReceiveGetDecoData.h"
#include "Game/Deco/net/SendGetDynamicDataDeco.h"
#include "Game/Expansion/ExpansionMgr.h"
#include "Game/Expansion/ReceiveGetExpansionData.h"
#include "Game/Expansion/SendGetExpansionData.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Production/net/ReceiveGetAnimalData.h"
#include "Game/Production/net/ReceiveGetCoopData.h"
#include "Game/Production/net/ReceiveGetDataPet.h"
#include "Game/Production/net/ReceiveGetDataPetCoop.h"
#include "Game/Production/net/ReceiveGetFieldData.h"
#include "Game/Production/net/ReceiveGetFruitTreeData.h"
#include "Game/Production/net/ReceiveGetMachineData.h"
#include "Game/Production/net/SendGetAnimalData.h"
#include "Game/Production/net/SendGetCoopData.h"
#include "Game/Production/net/SendGetDataPet.h"
#include "Game/Production/net/SendGetDataPetCoop.h"
#include "Game/Production/net/SendGetMachineData.h"
#include "Game/net/ReceiveGetMapItemData.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Utility/DataMgr.h"

namespace {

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

template <class Request>
void sendNext() {
    Request request;
    request.putData();
    SocketClientMgr::shared()->getQelClient()->send(&request);
}

bool ownFarm() {
    return dataMgr && dataMgr->isMyFarm();
}

}  // namespace

namespace handlers {

void onFieldData(int, const char* payload, int length) {
    ReceiveGetFieldData reply(payload, length);
    if (!readLoad(reply) || !game || !dataMgr) return;
    game->initFieldData(reply.fields);
    SendGetExpansionData expansion;
    expansion.putData(dataMgr->getCurrentInfo()->getUId());
    SocketClientMgr::shared()->getQelClient()->send(&expansion);
    if (ownFarm()) {
        sendNext<SendGetCoopData>();
    } else if (friendMgr) {
        friendMgr->sendGetFruitTreeData();
        friendMgr->sendGetDecorationData();
        friendMgr->sendGetCoopData();
        friendMgr->sendGetPetHouseData();
    }
}

void onCoopData(int, const char* payload, int length) {
    ReceiveGetCoopData reply(payload, length);
    if (!readLoad(reply) || !game || !dataMgr) return;
    game->initCoopData(reply.coops);
    if (!ownFarm()) {
        if (friendMgr) friendMgr->sendGetAnimalData();
        return;
    }
    const int level = dataMgr->getMyInfo()->getLevel();
    if (npcOrderMgr && level > 2) npcOrderMgr->sendGetDataOrderNpc();
    if (npcOrderMgr && level >= 4) npcOrderMgr->sendGetDataOrderNeighbor();
    sendNext<SendGetAnimalData>();
    sendNext<SendGetDataPetCoop>();
}

void onAnimalData(int, const char* payload, int length) {
    ReceiveGetAnimalData reply(payload, length);
    if (!readLoad(reply) || !game) return;
    game->initAnimalData(reply.animals);
    if (ownFarm())
        sendNext<SendGetMachineData>();
    else if (friendMgr)
        friendMgr->sendGetMapItemData();
}

void onMachineData(int, const char* payload, int length) {
    ReceiveGetMachineData reply(payload, length);
    if (readLoad(reply) && game) game->initMachineData(reply.machines);
}

void onMapItemData(int, const char* payload, int length) {
    ReceiveGetMapItemData reply(payload, length);
    if (!readLoad(reply)) return;
    if (game) game->initMapItemData(reply.items);
    if (!ownFarm() && friendMgr) friendMgr->sendGetMachineData();
}

void onFruitTreeData(int, const char* payload, int length) {
    ReceiveGetFruitTreeData reply(payload, length);
    if (readLoad(reply) && game) game->initFruitTreeData(reply.trees);
}

// Applied whatever its error byte: a refusal without a body locks every part. A list cut short locks
// nothing rather than keep the land of the farm shown before.
void onExpansionData(int, const char* payload, int length) {
    ReceiveGetExpansionData reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused))
        ExpansionMgr::shared()->processDataOpened(reply.parts);
    else
        ExpansionMgr::shared()->clearAll();
}

void onDecoData(int, const char* payload, int length) {
    ReceiveGetDecoData reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused) || reply.getErrorCode() != 0) return;
    DecoMgr::shared()->processGetData(&reply);
    if (game && game->isMyFarm()) sendNext<SendGetDynamicDataDeco>();
}

void onDynamicDecoData(int, const char* payload, int length) {
    ReceiveDynamicDataDeco reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0)
        DecoMgr::shared()->processGetDynamicData(&reply);
}

// The pets are asked for whatever the answer.
void onPetCoopData(int, const char* payload, int length) {
    ReceiveGetDataPetCoop reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && game)
        game->initPetCoop(&reply);
    if (ownFarm())
        sendNext<SendGetDataPet>();
    else if (friendMgr)
        friendMgr->sendGetPetData();
}

void onPetData(int, const char* payload, int length) {
    ReceiveGetDataPet reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && game)
        game->initPet(&reply);
}

}  // namespace handlers
