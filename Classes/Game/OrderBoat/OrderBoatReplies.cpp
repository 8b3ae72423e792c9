#include "Network/MapReplyHandlers.h"

#include "Game.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Deco/Mine.h"
#include "Game/Deco/net/ReceiveCollectRewardDeco.h"
#include "Game/Deco/net/ReceiveDataMining.h"
#include "Game/Deco/net/ReceiveGetDataMine.h"
#include "Game/Deco/net/ReceiveGetPosStorage.h"
#include "Game/GameWorld.h"
#include "Game/MineBox/TrainGate.h"
#include "Game/OrderBoat/Dock.h"
#include "Game/OrderBoat/OrderBoatMgr.h"
#include "Game/OrderBoat/net/NotifyHelpOrderBoat.h"
#include "Game/OrderBoat/net/ReceiveCastOffOrderBoat.h"
#include "Game/OrderBoat/net/ReceiveDepartureOrder.h"
#include "Game/OrderBoat/net/ReceiveFillOrderBoat.h"
#include "Game/OrderBoat/net/ReceiveGetDataOrderBoat.h"
#include "Game/OrderBoat/net/ReceiveHelpOrderBoat.h"
#include "Game/OrderBoat/net/ReceiveNeedHelpOrder.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Production/net/ReceiveFinishBuildMachine.h"
#include "Game/Production/net/ReceiveGetGroupFruitData.h"
#include "Game/Production/net/ReceivePushFoodPetHouse.h"
#include "Game/Production/net/ReceivePutNewAnimalInCoop.h"
#include "Game/Production/net/ReceiveSpeedUpBuilding.h"
#include "Game/net/NotifyItemDrop.h"
#include "Game/net/ReceivePlaceObject.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveGeneral.h"

namespace {

GameWorld* world() {
    return game ? game->world : nullptr;
}

OrderBoatMgr* orderBoat() {
    return npcOrderMgr ? npcOrderMgr->getOrderBoatMgr() : nullptr;
}

// The unlock (first command) and the built-done (second) of a building on the map: applied on success;
// a refused request is given back by the building.
template <class Building>
void answerBuilding(Building* building, int command, int unlockCommand, const char* payload, int length) {
    ReceiveGeneral reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused) || !building) return;
    if (reply.getErrorCode() != 0)
        building->processRequestRefused(command);
    else if (command == unlockCommand)
        building->processUnlockBuilt();
    else
        building->processBuiltDone();
}

// A crate filled by the player (6002) or by a helper (6004): the crate the server names, or the one
// that waits for its answer when the reply came without its body.
template <class Reply, class Process>
void answerFill(int command, const char* payload, int length, Process process) {
    Reply reply(payload, length);
    OrderBoatMgr* boat = orderBoat();
    if (!readReply(reply, ReplyBody::wholeOrRefused) || !boat) return;
    char index = static_cast<char>(reply.index), bought = static_cast<char>(reply.bought);
    boat->takeAnsweredFill(command, !reply.readPastEnd(), index, bought);
    (boat->*process)(static_cast<char>(reply.getErrorCode()), index, bought);
}

}  // namespace

namespace handlers {

void onPlaceObject(int, const char* payload, int length) {
    ReceivePlaceObject reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && world())
        world()->processPlaceObjCmd(&reply);
}

void onPlaceAnimal(int, const char* payload, int length) {
    ReceivePutNewAnimalInCoop reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && world())
        world()->processPlaceAnimal(&reply);
}

void onMachineBuilt(int command, const char* payload, int length) {
    ReceiveFinishBuildMachine reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused) || !world()) return;
    if (reply.getErrorCode() == 0)
        world()->processBuiltMachineFinish(reply.x, reply.y);
    else
        world()->processMachineBuildRefused(command, reply.x, reply.y);
}

void onSpeedUpBuilding(int command, const char* payload, int length) {
    ReceiveSpeedUpBuilding reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused) || !world()) return;
    if (reply.getErrorCode() == 0)
        world()->processSpeedUpBuildingMachine(reply.x, reply.y);
    else
        world()->processMachineBuildRefused(command, reply.x, reply.y);
}

void onPetFood(int, const char* payload, int length) {
    ReceivePushFoodPetHouse reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused) || !world()) return;
    if (reply.getErrorCode() == 0)
        world()->processPutFood(reply.x, reply.y);
    else if (reply.readPastEnd())
        world()->processPutFoodRefused();
    else
        world()->processPutFoodRefused(reply.x, reply.y);
}

void onGroupFruit(int, const char* payload, int length) {
    ReceiveGetGroupFruitData reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && world())
        world()->processGroupFruit(reply.x, reply.y, reply.autoId, reply.groups);
}

void onItemDrop(int, const char* payload, int length) {
    NotifyItemDrop push(payload, length);
    if (readReply(push, ReplyBody::whole) && game) game->processDropItem(&push);
}

// A refused collection carries no reward and maybe no tile: the decoration is only freed.
void onDecoReward(int, const char* payload, int length) {
    ReceiveCollectRewardDeco reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0)
        DecoMgr::shared()->processGetRewardDeco(&reply);
    else
        DecoMgr::shared()->processRewardRefused();
}

void onStoragePositions(int, const char* payload, int length) {
    ReceiveGetPosStorage reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && game)
        game->initStorage(&reply);
}

void onOrderBoatData(int, const char* payload, int length) {
    ReceiveGetDataOrderBoat reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && game)
        game->initDockBoat(&reply);
}

void onFillOrderBoat(int command, const char* payload, int length) {
    answerFill<ReceiveFillOrderBoat>(command, payload, length, &OrderBoatMgr::processReceiveFillOrderBoat);
}

void onNeedHelpOrderBoat(int, const char* payload, int length) {
    ReceiveNeedHelpOrder reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && orderBoat())
        orderBoat()->processNeedHelpOrder(reply.index);
}

void onHelpOrderBoat(int command, const char* payload, int length) {
    answerFill<ReceiveHelpOrderBoat>(command, payload, length, &OrderBoatMgr::processReceiveHelpOrderBoat);
}

void onCastOffOrderBoat(int, const char* payload, int length) {
    ReceiveCastOffOrderBoat reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && orderBoat())
        orderBoat()->processReceiveCastOff(reply.arrivalTime, reply.nextItems);
}

void onOrderBoatDeparture(int, const char* payload, int length) {
    ReceiveDepartureOrder reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && orderBoat())
        orderBoat()->processReceiveDeparture(reply.arrivalTime, reply.nextItems);
}

void onDockBuilding(int command, const char* payload, int length) {
    answerBuilding(world() ? world()->getDock() : nullptr, command, cmd::kBuildDockOrderBoat, payload,
                   length);
}

// Acted on whatever its error byte: without its body it names no crate.
void onOrderBoatHelped(int, const char* payload, int length) {
    NotifyHelpOrderBoat push(payload, length);
    if (readReply(push, ReplyBody::whole) && orderBoat())
        orderBoat()->processDoNotifyHelpOrderBoat(push.index, push.friendId, push.friendName);
}

void onTrainGateBuilding(int command, const char* payload, int length) {
    answerBuilding(world() ? world()->getTrainGate() : nullptr, command, cmd::kUnlockTrainGate, payload,
                   length);
}

void onMineData(int, const char* payload, int length) {
    ReceiveGetDataMine reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && game)
        game->initMineData(&reply);
}

void onMineBuilding(int command, const char* payload, int length) {
    answerBuilding(world() ? world()->getMine() : nullptr, command, cmd::kBuildMine, payload, length);
}

void onMining(int command, const char* payload, int length) {
    ReceiveDataMining reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused)) return;
    if (reply.getErrorCode() == 0) {
        if (game) game->pushDataMining(&reply);
    } else if (Mine* mine = world() ? world()->getMine() : nullptr) {
        mine->processRequestRefused(command);
    }
}

}  // namespace handlers
