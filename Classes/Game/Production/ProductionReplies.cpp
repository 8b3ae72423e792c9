#include "Game/Production/ProductionReplies.h"

#include "Game/Expansion/net/SendGetExpansionData.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Production/net/ReceiveFinishBuildMachine.h"
#include "Game/Production/net/ReceiveGetAnimalData.h"
#include "Game/Production/net/ReceiveGetCoopData.h"
#include "Game/Production/net/ReceiveGetDataPet.h"
#include "Game/Production/net/ReceiveGetDataPetCoop.h"
#include "Game/Production/net/ReceiveGetFieldData.h"
#include "Game/Production/net/ReceiveGetFruitTreeData.h"
#include "Game/Production/net/ReceiveGetGroupFruitData.h"
#include "Game/Production/net/ReceiveGetMachineData.h"
#include "Game/Production/net/ReceivePushFoodPetHouse.h"
#include "Game/Production/net/ReceivePutNewAnimalInCoop.h"
#include "Game/Production/net/ReceiveSpeedUpBuilding.h"
#include "Game/Production/net/SendGetAnimalData.h"
#include "Game/Production/net/SendGetCoopData.h"
#include "Game/Production/net/SendGetDataPet.h"
#include "Game/Production/net/SendGetDataPetCoop.h"
#include "Game/Production/net/SendGetMachineData.h"
#include "Game/net/FarmReplyReading.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"

namespace {

void onFieldData(int, const char* payload, int length) {
    ReceiveGetFieldData reply(payload, length);
    if (!farmreplies::readLoad(reply) || !game || !dataMgr) return;
    game->initFieldData(reply.fields);
    SendGetExpansionData expansion;
    expansion.putData(dataMgr->getCurrentInfo()->getUId());
    sendRequest(expansion);
    if (farmreplies::ownFarm()) {
        sendPacket<SendGetCoopData>();
    } else if (friendMgr) {
        friendMgr->sendGetFruitTreeData();
        friendMgr->sendGetDecorationData();
        friendMgr->sendGetCoopData();
        friendMgr->sendGetPetHouseData();
    }
}

void onCoopData(int, const char* payload, int length) {
    ReceiveGetCoopData reply(payload, length);
    if (!farmreplies::readLoad(reply) || !game || !dataMgr) return;
    game->initCoopData(reply.coops);
    if (!farmreplies::ownFarm()) {
        if (friendMgr) friendMgr->sendGetAnimalData();
        return;
    }
    const int level = dataMgr->getMyInfo()->getLevel();
    if (npcOrderMgr && level > 2) npcOrderMgr->sendGetDataOrderNpc();
    if (npcOrderMgr && level >= 4) npcOrderMgr->sendGetDataOrderNeighbor();
    sendPacket<SendGetAnimalData>();
    sendPacket<SendGetDataPetCoop>();
}

void onAnimalData(int, const char* payload, int length) {
    ReceiveGetAnimalData reply(payload, length);
    if (!farmreplies::readLoad(reply) || !game) return;
    game->initAnimalData(reply.animals);
    if (farmreplies::ownFarm())
        sendPacket<SendGetMachineData>();
    else if (friendMgr)
        friendMgr->sendGetMapItemData();
}

void onMachineData(int, const char* payload, int length) {
    ReceiveGetMachineData reply(payload, length);
    if (farmreplies::readLoad(reply) && game) game->initMachineData(reply.machines);
}

void onFruitTreeData(int, const char* payload, int length) {
    ReceiveGetFruitTreeData reply(payload, length);
    if (farmreplies::readLoad(reply) && game) game->initFruitTreeData(reply.trees);
}

// The pets are asked for whatever the answer.
void onPetCoopData(int, const char* payload, int length) {
    ReceiveGetDataPetCoop reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && game)
        game->initPetCoop(&reply);
    if (farmreplies::ownFarm())
        sendPacket<SendGetDataPet>();
    else if (friendMgr)
        friendMgr->sendGetPetData();
}

void onPetData(int, const char* payload, int length) {
    ReceiveGetDataPet reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && game)
        game->initPet(&reply);
}

void onPlaceAnimal(int command, const char* payload, int length) {
    ReceivePutNewAnimalInCoop reply(payload, length);
    const bool read = readReply(reply, ReplyBody::wholeOrRefused);
    GameWorld* world = farmreplies::world();
    if (!world) return;
    // A refusal undoes the purchase it answers; a success cut short leaves it as the server took it.
    if (world->getPlacedPurchases().settle(*world, command, reply.getErrorCode())) return;
    if (read && reply.getErrorCode() == 0) world->processPlaceAnimal(&reply);
}

void onMachineBuilt(int command, const char* payload, int length) {
    ReceiveFinishBuildMachine reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused) || !farmreplies::world()) return;
    if (reply.getErrorCode() == 0)
        farmreplies::world()->processBuiltMachineFinish(reply.x, reply.y);
    else
        farmreplies::world()->processMachineBuildRefused(command, reply.x, reply.y);
}

void onSpeedUpBuilding(int command, const char* payload, int length) {
    ReceiveSpeedUpBuilding reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused) || !farmreplies::world()) return;
    if (reply.getErrorCode() == 0)
        farmreplies::world()->processSpeedUpBuildingMachine(reply.x, reply.y);
    else
        farmreplies::world()->processMachineBuildRefused(command, reply.x, reply.y);
}

void onPetFood(int, const char* payload, int length) {
    ReceivePushFoodPetHouse reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused) || !farmreplies::world()) return;
    if (reply.getErrorCode() == 0)
        farmreplies::world()->processPutFood(reply.x, reply.y);
    else if (reply.hasTile)
        farmreplies::world()->processPutFoodRefused(reply.x, reply.y);
    else
        farmreplies::world()->processPutFoodRefused();
}

void onGroupFruit(int, const char* payload, int length) {
    ReceiveGetGroupFruitData reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && farmreplies::world())
        farmreplies::world()->processGroupFruit(reply.x, reply.y, reply.autoId, reply.groups);
}

}  // namespace

const ReplyTable& productionReplies() {
    static const ReplyTable table{
        "production",
        {
            {cmd::kGetFarmData, onFieldData},
            {cmd::kGetCoopData, onCoopData},
            {cmd::kGetAnimalData, onAnimalData},
            {cmd::kGetMachineData, onMachineData},
            {cmd::kGetFruitTreeData, onFruitTreeData},
            {cmd::kGetDataPetCoop, onPetCoopData},
            {cmd::kGetDataPet, onPetData},
            {cmd::kPutAnimalIntoCoop, onPlaceAnimal},
            {cmd::kBuyPet, onPlaceAnimal},
            {cmd::kFinishBuilt, onMachineBuilt},
            {cmd::kSpeedUpBuilding, onSpeedUpBuilding},
            {cmd::kPutFoodPetHouse, onPetFood},
            {cmd::kGroupFruitData, onGroupFruit},
        },
    };
    return table;
}
