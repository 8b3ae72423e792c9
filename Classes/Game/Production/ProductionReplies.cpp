#include "Game/Production/ProductionReplies.h"

#include "Game/Expansion/net/SendGetExpansionData.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/GameWorld.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Production/Machine.h"
#include "Game/Production/PetCoop.h"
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
#include "engine/base/Log.h"

namespace {

void onFieldData(int command, const char* payload, int length) {
    if (!farmreplies::asked(command)) return;
    ReceiveGetFieldData reply(payload, length);
    if (!farmreplies::readLoad(reply) || !game || !dataMgr) return;
    game->initFieldData(reply.fields);
    SendGetExpansionData expansion;
    expansion.putData(dataMgr->getCurrentInfo()->getUId());
    sendRequest(expansion);
    if (farmreplies::ownFarm()) {
        farmreplies::sendNext<SendGetCoopData>();
    } else if (friendMgr) {
        friendMgr->sendGetFruitTreeData();
        friendMgr->sendGetDecorationData();
        friendMgr->sendGetCoopData();
        friendMgr->sendGetPetHouseData();
    }
}

void onCoopData(int command, const char* payload, int length) {
    if (!farmreplies::asked(command)) return;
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
    farmreplies::sendNext<SendGetAnimalData>();
    farmreplies::sendNext<SendGetDataPetCoop>();
}

void onAnimalData(int command, const char* payload, int length) {
    if (!farmreplies::asked(command)) return;
    ReceiveGetAnimalData reply(payload, length);
    if (!farmreplies::readLoad(reply) || !game) return;
    game->initAnimalData(reply.animals);
    if (farmreplies::ownFarm())
        farmreplies::sendNext<SendGetMachineData>();
    else if (friendMgr)
        friendMgr->sendGetMapItemData();
}

void onMachineData(int command, const char* payload, int length) {
    if (!farmreplies::asked(command)) return;
    ReceiveGetMachineData reply(payload, length);
    if (farmreplies::readLoad(reply) && game) game->initMachineData(reply.machines);
}

void onFruitTreeData(int command, const char* payload, int length) {
    if (!farmreplies::asked(command)) return;
    ReceiveGetFruitTreeData reply(payload, length);
    if (farmreplies::readLoad(reply) && game) game->initFruitTreeData(reply.trees);
}

// The pets are asked for whatever the answer.
void onPetCoopData(int command, const char* payload, int length) {
    if (!farmreplies::asked(command)) return;
    ReceiveGetDataPetCoop reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && game)
        game->initPetCoop(&reply);
    if (farmreplies::ownFarm())
        farmreplies::sendNext<SendGetDataPet>();
    else if (friendMgr)
        friendMgr->sendGetPetData();
}

void onPetData(int command, const char* payload, int length) {
    if (!farmreplies::asked(command)) return;
    ReceiveGetDataPet reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && game)
        game->initPet(&reply);
}

void onPlaceAnimal(int command, const char* payload, int length) {
    ReceivePutNewAnimalInCoop reply(payload, length);
    const bool read = readReply(reply, ReplyBody::wholeOrRefused);
    GameWorld* world = farmreplies::world();
    if (!world) return;
    // Only a purchase waiting for it gets its id: one to none would name whatever lives on its tile.
    if (!world->getPlacedPurchases().isHolding(command)) {
        eng::log("reply %d answers no purchase, dropped", command);
        return;
    }
    // A refusal undoes the purchase it answers; a success cut short leaves it as the server took it.
    if (world->getPlacedPurchases().settle(*world, command, reply.getErrorCode())) return;
    if (read && reply.getErrorCode() == 0) world->processPlaceAnimal(&reply);
}

// The machine whose building request of that command is in flight: the one on the reply's tile, else
// the one that waits (a refusal as its header alone names no tile); none when nothing is in flight.
Machine* machineAsked(GameWorld& world, int command, int x, int y) {
    auto* onTile = dynamic_cast<Machine*>(world.getModelByPosLogic(eng::Point(x, y), false));
    if (onTile && onTile->waitsForBuildAnswer(command)) return onTile;
    for (Model* model : world.getModels())
        if (auto* machine = dynamic_cast<Machine*>(model); machine && machine->waitsForBuildAnswer(command))
            return machine;
    return nullptr;
}

// 5006 and 1010 settle the building request they answer: an answer to none would open a building or
// pay its experience unasked. A success cut short is the server's yes all the same.
template <class Reply>
void answerBuilding(int command, const char* payload, int length, void (Machine::*taken)(),
                    void (Machine::*refused)()) {
    Reply reply(payload, length);
    const bool read = readReply(reply, ReplyBody::wholeOrRefused);
    GameWorld* world = farmreplies::world();
    Machine* asked = world ? machineAsked(*world, command, reply.x, reply.y) : nullptr;
    if (!asked) {
        eng::log("reply %d answers no building request, dropped", command);
        return;
    }
    (asked->*(read && reply.getErrorCode() != 0 ? refused : taken))();
}

void onMachineBuilt(int command, const char* payload, int length) {
    answerBuilding<ReceiveFinishBuildMachine>(command, payload, length, &Machine::processDoneBuild,
                                              &Machine::processDoneBuildRefused);
}

void onSpeedUpBuilding(int command, const char* payload, int length) {
    answerBuilding<ReceiveSpeedUpBuilding>(command, payload, length, &Machine::processSpeedUpBuilding,
                                           &Machine::processSpeedUpBuildingRefused);
}

// The pet house whose food request is in flight: the one on the reply's tile, else the one that asked
// first (a refusal as its header alone names no tile); none when nothing is in flight.
PetCoop* houseAsked(GameWorld& world, const ReceivePushFoodPetHouse& reply) {
    PetCoop* first = nullptr;
    for (Model* model : world.getPetHouses()) {
        auto* house = dynamic_cast<PetCoop*>(model);
        if (!house || !house->isWaitingFood()) continue;
        if (reply.hasTile && house->getPosLogic() == eng::Point(reply.x, reply.y)) return house;
        if (!first || house->getFoodRequestOrder() < first->getFoodRequestOrder()) first = house;
    }
    return first;
}

// 16003 settles the food request it answers: an answer to none fills no tray, and a refusal that names
// another tile still gives the asking house's food back.
void onPetFood(int command, const char* payload, int length) {
    ReceivePushFoodPetHouse reply(payload, length);
    const bool read = readReply(reply, ReplyBody::wholeOrRefused);
    GameWorld* world = farmreplies::world();
    PetCoop* asked = world ? houseAsked(*world, reply) : nullptr;
    if (!asked) {
        eng::log("reply %d answers no food request, dropped", command);
        return;
    }
    if (read && reply.getErrorCode() != 0)
        asked->processPutFoodRefused();
    else
        asked->processPutFood();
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
