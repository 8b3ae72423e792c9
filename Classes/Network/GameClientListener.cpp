#include "Network/GameClientListener.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "CDialog.h"
#include "Game.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Deco/Mine.h"
#include "Game/Expansion/ExpansionMgr.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIDisconnect.h"
#include "Game/Hud/GiftCodeMgr.h"
#include "Game/Hud/GuiDialog.h"
#include "Game/MineBox/TrainGate.h"
#include "Game/Newspaper/NewspaperMng.h"
#include "Game/Notice/NoticeMgr.h"
#include "Game/OrderBoat/Dock.h"
#include "Game/OrderBoat/OrderBoatMgr.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Payment/PayRubiObject.h"
#include "Game/RoadShop/GUICreatNewSale.h"
#include "Game/RoadShop/GUIRoadShop.h"
#include "Game/RoadShop/RoadShopMng.h"
#include "Game/Social/SocialMgr.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/CToast.h"
#include "Gui/GUIMgr.h"
#include "Network/ListenerNetworkClient.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CmdGetContentNotice.h"
#include "Network/packet/CmdGetListNotice.h"
#include "Network/packet/CmdReceiveGetGiftNotice.h"
#include "Network/packet/CmdReceiveGetPlayerInfo.h"
#include "Network/packet/CmdReceiveHandshake.h"
#include "Network/packet/CmdReceiveNotifyUserId.h"
#include "Network/packet/CmdSendHandshake.h"
#include "Network/packet/NotifyHelpOrderBoat.h"
#include "Network/packet/NotifyItemDrop.h"
#include "Network/packet/ReceiveAchivementData.h"
#include "Network/packet/ReceiveAchivementDetail.h"
#include "Network/packet/ReceiveBuyMissItemSuccess.h"
#include "Network/packet/ReceiveBuyNPCShop.h"
#include "Network/packet/ReceiveBuyRoadsideItem.h"
#include "Network/packet/ReceiveCastOffOrderBoat.h"
#include "Network/packet/ReceiveCollectRewardDeco.h"
#include "Network/packet/ReceiveDataMining.h"
#include "Network/packet/ReceiveDataNewOrder.h"
#include "Network/packet/ReceiveDataOrderNpc.h"
#include "Network/packet/ReceiveDeliverOrder.h"
#include "Network/packet/ReceiveDepartureOrder.h"
#include "Network/packet/ReceiveDynamicDataDeco.h"
#include "Network/packet/ReceiveError.h"
#include "Network/packet/ReceiveFillOrderBoat.h"
#include "Network/packet/ReceiveFinishBuildMachine.h"
#include "Network/packet/ReceiveForgetPassShop.h"
#include "Network/packet/ReceiveGeneral.h"
#include "Network/packet/ReceiveGetAnimalData.h"
#include "Network/packet/ReceiveGetCoopData.h"
#include "Network/packet/ReceiveGetDataMine.h"
#include "Network/packet/ReceiveGetDataOrderBoat.h"
#include "Network/packet/ReceiveGetDataPet.h"
#include "Network/packet/ReceiveGetDataPetCoop.h"
#include "Network/packet/ReceiveGetDecoData.h"
#include "Network/packet/ReceiveGetEventInfo.h"
#include "Network/packet/ReceiveGetExpansionData.h"
#include "Network/packet/ReceiveGetFieldData.h"
#include "Network/packet/ReceiveGetFriendList.h"
#include "Network/packet/ReceiveGetFruitTreeData.h"
#include "Network/packet/ReceiveGetGroupFruitData.h"
#include "Network/packet/ReceiveGetInfoFriendFacebook.h"
#include "Network/packet/ReceiveGetMachineData.h"
#include "Network/packet/ReceiveGetMapItemData.h"
#include "Network/packet/ReceiveGetNewspaperAdsData.h"
#include "Network/packet/ReceiveGetNewspaperData.h"
#include "Network/packet/ReceiveGetPosStorage.h"
#include "Network/packet/ReceiveGetRewardAchivement.h"
#include "Network/packet/ReceiveGetShopData.h"
#include "Network/packet/ReceiveGetSocialPlayerInfo.h"
#include "Network/packet/ReceiveGetTutFinish.h"
#include "Network/packet/ReceiveGift.h"
#include "Network/packet/ReceiveHelpOrderBoat.h"
#include "Network/packet/ReceiveNeedHelpOrder.h"
#include "Network/packet/ReceiveNotifyItemSold.h"
#include "Network/packet/ReceiveNotifyUpdateRubyGold.h"
#include "Network/packet/ReceivePlaceObject.h"
#include "Network/packet/ReceivePushFoodPetHouse.h"
#include "Network/packet/ReceivePutNewAnimalInCoop.h"
#include "Network/packet/ReceiveSetSocialInfo.h"
#include "Network/packet/ReceiveSpeedUpBuilding.h"
#include "Network/packet/ReceiveStorageData.h"
#include "Network/packet/ReceiveTimeRenewOrder.h"
#include "Network/packet/ReceiveTruckData.h"
#include "Network/packet/ReceiveTruckDataBonus.h"
#include "Network/packet/SendGetAnimalData.h"
#include "Network/packet/SendGetCoopData.h"
#include "Network/packet/SendGetDataPet.h"
#include "Network/packet/SendGetDataPetCoop.h"
#include "Network/packet/SendGetDynamicDataDeco.h"
#include "Network/packet/SendGetExpansionData.h"
#include "Network/packet/SendGetMachineData.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/GameConfig.h"
#include "engine/base/Log.h"

namespace {

const char* const kUserKey = "_user";
const char* const kSignKey = "_user_sign";

// A farm-load reply: a success whose readers ran short would leave a farm with objects missing, so the
// load stops there and the session asks the player to load again. A refusal goes on with what it
// carried (an empty list when it came as its header alone).
template <class Reply>
bool readLoad(Reply& reply) {
    reply.readData();
    if (!reply.readPastEnd() || reply.getErrorCode() != 0) return true;
    eng::log("farm reply %d is shorter than its records, the load stops", reply.getCommandId());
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

// A buy from a road-side shop: the slot, and the header's error byte for whether it went through. A
// refusal without its body is about the buy that waits for its answer (none: no slot).
template <class Reply>
void answerRoadShopBuy(const char* payload, int length) {
    Reply reply(payload, length);
    if (!readWholeOrRefused(reply)) return;
    RoadShopMng* shop = RoadShopMng::shared();
    const int slot = reply.readPastEnd() ? shop->getSlotBuying() : reply.slot;
    shop->processResultBuyItem(static_cast<char>(slot), reply.getErrorCode());
}

// The put-on-sale screen's lock tab shows every lock answer, whether the screen is open or not.
void showLockAnswer(int command, int error) {
    if (guiMgr && guiMgr->creatNewSale) guiMgr->creatNewSale->processActionLockShop(command, error);
}

void storeIdentity(const std::string* userId, const std::string* sign) {
    DataUtility* store = DataUtility::sharedUserDefault();
    if (userId) store->setStringForKey(kUserKey, *userId);
    if (sign) store->setStringForKey(kSignKey, *sign);
    store->flush();
}

// The account the server names becomes the own and the shown player's, in memory and in the store.
void adoptIdentity(const CmdReceiveNotifyUserId& reply) {
    dataMgr->changeGameData(std::atoi(reply.userId.c_str()), reply.sign);  // text that is no number gives 0
}

// The order boat's replies (6001 to 6006), its push (6009) and the dock's replies (6007, 6008).
bool handleOrderBoat(int command, const char* payload, int length) {
    OrderBoatMgr* boat = npcOrderMgr ? npcOrderMgr->getOrderBoatMgr() : nullptr;
    switch (command) {
        case 6001: {
            ReceiveGetDataOrderBoat reply(payload, length);
            if (readWholeOrRefused(reply) && reply.getErrorCode() == 0 && game) game->initDockBoat(&reply);
            return true;
        }
        case 6002: {
            ReceiveFillOrderBoat reply(payload, length);
            if (!readWholeOrRefused(reply) || !boat) return true;
            char index = static_cast<char>(reply.index), bought = static_cast<char>(reply.bought);
            boat->takeAnsweredFill(command, !reply.readPastEnd(), index, bought);
            boat->processReceiveFillOrderBoat(static_cast<char>(reply.getErrorCode()), index, bought);
            return true;
        }
        case 6003: {
            ReceiveNeedHelpOrder reply(payload, length);
            if (readWholeOrRefused(reply) && reply.getErrorCode() == 0 && boat)
                boat->processNeedHelpOrder(reply.index);
            return true;
        }
        case 6004: {
            ReceiveHelpOrderBoat reply(payload, length);
            if (!readWholeOrRefused(reply) || !boat) return true;
            char index = static_cast<char>(reply.index), bought = static_cast<char>(reply.bought);
            boat->takeAnsweredFill(command, !reply.readPastEnd(), index, bought);
            boat->processReceiveHelpOrderBoat(static_cast<char>(reply.getErrorCode()), index, bought);
            return true;
        }
        case 6005: {
            ReceiveCastOffOrderBoat reply(payload, length);
            if (readWholeOrRefused(reply) && reply.getErrorCode() == 0 && boat)
                boat->processReceiveCastOff(reply.arrivalTime, reply.nextItems);
            return true;
        }
        case 6006: {
            ReceiveDepartureOrder reply(payload, length);
            if (readWholeOrRefused(reply) && reply.getErrorCode() == 0 && boat)
                boat->processReceiveDeparture(reply.arrivalTime, reply.nextItems);
            return true;
        }
        case 6007:
        case 6008: {
            ReceiveGeneral reply(payload, length);
            Dock* dock = game && game->world ? game->world->getDock() : nullptr;
            if (!readWholeOrRefused(reply) || !dock) return true;
            if (reply.getErrorCode() != 0)
                dock->processRequestRefused(command);
            else if (command == 6007)
                dock->processUnlockBuilt();
            else
                dock->processBuiltDone();
            return true;
        }
        case 6009: {
            // Acted on whatever its error byte: without its body it names no crate.
            NotifyHelpOrderBoat push(payload, length);
            if (readWholeBody(push) && boat)
                boat->processDoNotifyHelpOrderBoat(push.index, push.friendId, push.friendName);
            return true;
        }
        default:
            return false;
    }
}

// The train gate's replies (7008, 7009) and the mine building's (9008 to 9011): applied on success; a
// refused request is given back by its building.
bool handleMineBuildings(int command, const char* payload, int length) {
    GameWorld* world = game ? game->world : nullptr;
    switch (command) {
        case 7008:
        case 7009: {
            ReceiveGeneral reply(payload, length);
            TrainGate* gate = world ? world->getTrainGate() : nullptr;
            if (!readWholeOrRefused(reply) || !gate) return true;
            if (reply.getErrorCode() != 0)
                gate->processRequestRefused(command);
            else if (command == 7008)
                gate->processUnlockBuilt();
            else
                gate->processBuiltDone();
            return true;
        }
        case 9008: {
            ReceiveGetDataMine reply(payload, length);
            if (readWholeOrRefused(reply) && reply.getErrorCode() == 0 && game) game->initMineData(&reply);
            return true;
        }
        case 9009:
        case 9010: {
            ReceiveGeneral reply(payload, length);
            Mine* mine = world ? world->getMine() : nullptr;
            if (!readWholeOrRefused(reply) || !mine) return true;
            if (reply.getErrorCode() != 0)
                mine->processRequestRefused(command);
            else if (command == 9009)
                mine->processUnlockBuilt();
            else
                mine->processBuiltDone();
            return true;
        }
        case 9011: {
            ReceiveDataMining reply(payload, length);
            if (!readWholeOrRefused(reply)) return true;
            if (reply.getErrorCode() == 0) {
                if (game) game->pushDataMining(&reply);
            } else if (Mine* mine = world ? world->getMine() : nullptr) {
                mine->processRequestRefused(command);
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

GameClientListener::GameClientListener() = default;

GameClientListener::~GameClientListener() = default;

void GameClientListener::addClientListener(ListenerNetworkClient* listener) {
    listeners.push_back(listener);
}

void GameClientListener::removeClientListener(ListenerNetworkClient* listener) {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

void GameClientListener::onFinishConnect(bool connected) {
    if (connected) {
        eng::log("Ket noi thanh cong");
        CmdSendHandshake handshake;
        handshake.putData();
        SocketClientMgr::shared()->getQelClient()->send(&handshake);
        return;
    }
    eng::log("Ket noi khong thanh cong");
    if (guiMgr && guiMgr->dialog) guiMgr->dialog->showDialogConnectionError();
    eng::log("Ket noi khong thanh cong12");
}

void GameClientListener::onDisconnected() {
    if (game) game->processDisconnected();
}

void GameClientListener::onReceived(CPacket* packet) {
    const int command = packet->getCommandId();
    eng::log("cmd receive: %d", command);
    const char* payload = packet->getData();
    const int length = packet->getCapacity();
    if (command == 50 || command == 9004) return;
    if (handleSession(command, payload, length)) return;
    offerToListeners(command, payload, length);
}

void GameClientListener::offerToListeners(int command, const char* payload, int length) {
    for (ListenerNetworkClient* listener : listeners)
        if (listener->onListenerNetwork(command, payload, length)) return;
}

bool GameClientListener::handleSession(int command, const char* payload, int length) {
    switch (command) {
        case 0: {
            CmdReceiveHandshake reply(payload, length);
            if (readWholeOrRefused(reply) && game) game->processConnectSuccess();
            return true;
        }
        case 1:
            if (!game) return true;
            game->loggedIn = true;
            game->sendGetPlayerInfo();
            CDialog::shared()->sendReadyHandle();
            return true;
        case 999: {
            ReceiveError reply(payload, length);
            if (!readWholeOrRefused(reply) || reply.getErrorCode() == 0) return true;
            if (guiMgr && guiMgr->disconnect)
                guiMgr->disconnect->showWithError(reply.getErrorCode(), reply.failedCommand);
            return true;
        }
        case 1001: {
            CmdReceiveGetPlayerInfo reply(payload, length);
            if (!readWholeOrRefused(reply)) return true;
            GameConfig* settings = GameConfig::shared();
            if (settings->hasNewVersion(reply.latestVersion)) {
                settings->setLink(reply.updateLink);
                if (guiMgr && guiMgr->dialog) guiMgr->dialog->showDialogUpdateVersion();
                return true;
            }
            if (game) game->processGetPlayerInfo(&reply);
            return true;
        }
        case 1004: {
            // Whatever its error byte: the records take the account only while the player has none;
            // the store keeps the id text as sent. Without its body the push names no account, and
            // storing empty texts would lose the stored one.
            CmdReceiveNotifyUserId reply(payload, length);
            if (!readWholeBody(reply)) return true;
            if (dataMgr && dataMgr->getMyInfo()->getUId() == -1) {
                const int id = std::atoi(reply.userId.c_str());  // text that is no number gives 0
                for (UserInfo* record : {dataMgr->getMyInfo(), dataMgr->getCurrentInfo()}) {
                    record->setUId(id);
                    record->setSign(reply.sign);
                }
            }
            storeIdentity(&reply.userId, &reply.sign);
            return true;
        }
        case 1007: {
            CmdReceiveNotifyUserId reply(payload, length);
            if (!readWholeOrRefused(reply) || reply.getErrorCode() != 0) return true;
            if (dataMgr) {
                dataMgr->getMyInfo()->setSign(reply.sign);
                dataMgr->getCurrentInfo()->setSign(reply.sign);
            }
            storeIdentity(nullptr, &reply.sign);
            if (game) game->reloadNewGame();
            return true;
        }
        case 1012: {
            ReceiveGeneral reply(payload, length);
            if (!readWholeOrRefused(reply) || reply.getErrorCode() == 0) return true;
            eng::log("-------INVALID SIGN--------");
            if (guiMgr && guiMgr->toast) guiMgr->toast->showToastWithShortTime("Login Error!");
            const std::string none = "-1";
            storeIdentity(&none, nullptr);
            if (dataMgr) {
                dataMgr->getMyInfo()->setOldId(-1);
                dataMgr->getMyInfo()->setUId(-1);
            }
            if (game) game->sendLogin();
            return true;
        }
        case 1019: {
            CmdReceiveNotifyUserId reply(payload, length);
            if (!readWholeOrRefused(reply)) return true;
            if (reply.getErrorCode() == 0 && dataMgr) adoptIdentity(reply);
            if (game) game->reloadNewGame();  // whatever the error byte
            return true;
        }
        case 1020:
        case 1040: {
            // A refused reply carries no body: there is no linked farm to act on.
            ReceiveSetSocialInfo reply(payload, length);
            if (readWholeOrRefused(reply) && reply.getErrorCode() == 0 && game)
                game->processReplySetInfoSocial(&reply);
            return true;
        }
        case 19040: {
            ReceiveGeneral reply(payload, length);
            if (readWholeOrRefused(reply) && guiMgr && guiMgr->toast)
                guiMgr->toast->showToastWithShortTime("reset sucessfully id vuri");
            return true;
        }
        case 1051: {
            ReceiveGeneral reply(payload, length);
            if (!readWholeOrRefused(reply) || reply.getErrorCode() != kSignedInElsewhereError) return true;
            eng::log("-------online another where--------");
            if (guiMgr && guiMgr->disconnect)
                guiMgr->disconnect->showText(CCLocalizedString("text_info_account_sign_another_where"));
            return true;
        }
        case 1009: {
            ReceiveBuyMissItemSuccess reply(payload, length);
            // A refusal carries no body: its error code alone gives the ruby back.
            reply.parseHeader();
            if (!dataMgr) return true;
            if (reply.getErrorCode() == 0 && (!readWholeBody(reply) || !CStringUtils::isItemId(reply.itemId)))
                dataMgr->dropBuyItemMiss();
            else
                dataMgr->processBuyItemMissSuccess(&reply);
            return true;
        }
        case 1060:
        case 1061:
        case 1062:
        case 1064:
        case 1065:
        case 1066: {
            ReceiveGeneral reply(payload, length);
            if (!readWholeOrRefused(reply) || !dataMgr) return true;
            dataMgr->getAuthenShop()->processAction(command, reply.getErrorCode());
            showLockAnswer(command, reply.getErrorCode());
            return true;
        }
        case 1063: {
            ReceiveForgetPassShop reply(payload, length);
            if (!readWholeOrRefused(reply) || !dataMgr) return true;
            dataMgr->getAuthenShop()->processForgetPass(&reply);
            showLockAnswer(command, reply.getErrorCode());
            return true;
        }
        case 2001: {
            ReceiveGetFieldData reply(payload, length);
            if (!readLoad(reply) || !game || !dataMgr) return true;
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
            return true;
        }
        case 3001: {
            ReceiveGetCoopData reply(payload, length);
            if (!readLoad(reply) || !game || !dataMgr) return true;
            game->initCoopData(reply.coops);
            if (!ownFarm()) {
                if (friendMgr) friendMgr->sendGetAnimalData();
                return true;
            }
            const int level = dataMgr->getMyInfo()->getLevel();
            if (npcOrderMgr && level > 2) npcOrderMgr->sendGetDataOrderNpc();
            if (npcOrderMgr && level >= 4) npcOrderMgr->sendGetDataOrderNeighbor();
            sendNext<SendGetAnimalData>();
            sendNext<SendGetDataPetCoop>();
            return true;
        }
        case 3002: {
            ReceiveGetAnimalData reply(payload, length);
            if (!readLoad(reply) || !game) return true;
            game->initAnimalData(reply.animals);
            if (ownFarm())
                sendNext<SendGetMachineData>();
            else if (friendMgr)
                friendMgr->sendGetMapItemData();
            return true;
        }
        case 5001: {
            ReceiveGetMachineData reply(payload, length);
            if (readLoad(reply) && game) game->initMachineData(reply.machines);
            return true;
        }
        case 7001: {
            ReceiveGetMapItemData reply(payload, length);
            if (!readLoad(reply)) return true;
            if (game) game->initMapItemData(reply.items);
            if (!ownFarm() && friendMgr) friendMgr->sendGetMachineData();
            return true;
        }
        case 7004: {
            // Applied whatever its error byte: a refusal without a body locks every part. A list cut
            // short locks nothing rather than keep the land of the farm shown before.
            ReceiveGetExpansionData reply(payload, length);
            if (readWholeOrRefused(reply)) {
                ExpansionMgr::shared()->processDataOpened(reply.parts);
            } else {
                ExpansionMgr::shared()->clearAll();
            }
            return true;
        }
        case 15001: {
            ReceiveGetDecoData reply(payload, length);
            if (!readWholeOrRefused(reply) || reply.getErrorCode() != 0) return true;
            DecoMgr::shared()->processGetData(&reply);
            if (game && game->isMyFarm()) sendNext<SendGetDynamicDataDeco>();
            return true;
        }
        case 15003: {
            ReceiveCollectRewardDeco reply(payload, length);
            // A refused collection carries no reward and maybe no tile: the decoration is only freed.
            if (readWholeOrRefused(reply) && reply.getErrorCode() == 0) {
                DecoMgr::shared()->processGetRewardDeco(&reply);
            } else {
                DecoMgr::shared()->processRewardRefused();
            }
            return true;
        }
        case 15004: {
            ReceiveDynamicDataDeco reply(payload, length);
            if (readWholeOrRefused(reply) && reply.getErrorCode() == 0)
                DecoMgr::shared()->processGetDynamicData(&reply);
            return true;
        }
        case 8001: {
            ReceiveGetFruitTreeData reply(payload, length);
            if (readLoad(reply) && game) game->initFruitTreeData(reply.trees);
            return true;
        }
        case 16001: {
            ReceiveGetDataPetCoop reply(payload, length);
            if (readWholeOrRefused(reply) && reply.getErrorCode() == 0 && game) game->initPetCoop(&reply);
            // whatever the answer
            if (ownFarm())
                sendNext<SendGetDataPet>();
            else if (friendMgr)
                friendMgr->sendGetPetData();
            return true;
        }
        case 16002: {
            ReceiveGetDataPet reply(payload, length);
            if (readWholeOrRefused(reply) && reply.getErrorCode() == 0 && game) game->initPet(&reply);
            return true;
        }
        case 9001: {
            ReceivePlaceObject reply(payload, length);
            if (readWholeOrRefused(reply) && reply.getErrorCode() == 0 && game && game->world)
                game->world->processPlaceObjCmd(&reply);
            return true;
        }
        case 3003:
        case 16004: {
            ReceivePutNewAnimalInCoop reply(payload, length);
            if (readWholeOrRefused(reply) && reply.getErrorCode() == 0 && game && game->world)
                game->world->processPlaceAnimal(&reply);
            return true;
        }
        case 5006: {
            ReceiveFinishBuildMachine reply(payload, length);
            if (!readWholeOrRefused(reply) || !game || !game->world) return true;
            if (reply.getErrorCode() == 0)
                game->world->processBuiltMachineFinish(reply.x, reply.y);
            else
                game->world->processMachineBuildRefused(command, reply.x, reply.y);
            return true;
        }
        case 1010: {
            ReceiveSpeedUpBuilding reply(payload, length);
            if (!readWholeOrRefused(reply) || !game || !game->world) return true;
            if (reply.getErrorCode() == 0)
                game->world->processSpeedUpBuildingMachine(reply.x, reply.y);
            else
                game->world->processMachineBuildRefused(command, reply.x, reply.y);
            return true;
        }
        case 16003: {
            ReceivePushFoodPetHouse reply(payload, length);
            if (!readWholeOrRefused(reply) || !game || !game->world) return true;
            if (reply.getErrorCode() == 0) {
                game->world->processPutFood(reply.x, reply.y);
            } else if (reply.readPastEnd()) {
                game->world->processPutFoodRefused();
            } else {
                game->world->processPutFoodRefused(reply.x, reply.y);
            }
            return true;
        }
        case 8006: {
            ReceiveGetGroupFruitData reply(payload, length);
            if (readWholeOrRefused(reply) && reply.getErrorCode() == 0 && game && game->world)
                game->world->processGroupFruit(reply.x, reply.y, reply.autoId, reply.groups);
            return true;
        }
        case 9006: {
            NotifyItemDrop push(payload, length);
            if (readWholeBody(push) && game) game->processDropItem(&push);
            return true;
        }
        case 1002:
        case 1027: {
            ReceiveNotifyUpdateRubyGold reply(payload, length);
            if (readWholeOrRefused(reply) && reply.getErrorCode() == 0 && dataMgr) {
                if (command == 1002)
                    dataMgr->updateGem(reply.amount);
                else
                    dataMgr->updateGold(reply.amount);
            }
            // A ruby balance may follow a payment: the paid total of the gift boxes is asked again.
            if (command == 1002) PayRubiObject::share()->doGetData();
            return true;
        }
        case 1023: {
            ReceiveGetEventInfo reply(payload, length);
            if (readWholeOrRefused(reply) && game) game->doGetEventInfo(reply.active, reply.remaining);
            return true;
        }
        case 9007: {
            ReceiveGetPosStorage reply(payload, length);
            if (readWholeOrRefused(reply) && reply.getErrorCode() == 0 && game) game->initStorage(&reply);
            return true;
        }
        case 9003: {
            ReceiveStorageData reply(payload, length);
            if (readWholeOrRefused(reply) && dataMgr) dataMgr->initInventory(&reply);
            return true;
        }
        case 10001: {
            ReceiveDataOrderNpc reply(payload, length);
            if (readWholeOrRefused(reply) && npcOrderMgr) npcOrderMgr->receiveDataOrder(&reply);
            return true;
        }
        case 10002: {
            ReceiveDeliverOrder reply(payload, length);
            if (readWholeOrRefused(reply) && npcOrderMgr) npcOrderMgr->processDeliverOrder(&reply);
            return true;
        }
        case 10003: {
            ReceiveTimeRenewOrder reply(payload, length);
            if (readWholeOrRefused(reply) && npcOrderMgr) npcOrderMgr->processSetTimeRenewOrder(&reply);
            return true;
        }
        case 10009: {
            ReceiveDataNewOrder reply(payload, length);
            if (readWholeOrRefused(reply) && npcOrderMgr) npcOrderMgr->receiveDataNewOrder(&reply);
            return true;
        }
        case 10010: {
            ReceiveTruckData reply(payload, length);
            if (readWholeOrRefused(reply) && npcOrderMgr) npcOrderMgr->processGetTruckData(&reply);
            return true;
        }
        case 10011: {
            ReceiveTruckDataBonus reply(payload, length);
            if (readWholeOrRefused(reply) && reply.getErrorCode() == 0 && npcOrderMgr)
                npcOrderMgr->receiveTruckBonusTicket(&reply);
            return true;
        }
        case 12002:
        case 12004: {
            ReceiveGetFriendList reply(payload, length);
            if (!readWholeOrRefused(reply)) return true;
            if (friendMgr) friendMgr->initData(&reply);
            if (command == 12002 && guiMgr && guiMgr->roadShop) guiMgr->roadShop->updateFriendButton();
            return true;
        }
        case 1015: {
            ReceiveGetSocialPlayerInfo reply(payload, length);
            if (readWholeOrRefused(reply) && dataMgr) dataMgr->setCurPlayerInfoSocial(&reply);
            return true;
        }
        case 12003:
        case 12010: {
            // A cut reply keeps the lists read before the cut; the friend lists are rebuilt from them.
            ReceiveGetInfoFriendFacebook reply(payload, length);
            reply.readData();
            if (reply.readPastEnd()) eng::log("reply %d is cut, its whole lists kept", command);
            SocialMgr* social = SocialMgr::shared();
            if (command == 12003)
                social->getFacebookMgr()->setInfoDataFriendVuri(&reply);
            else
                social->getRiroRez()->setInfoDataFriendVuri(&reply);
            return true;
        }
        case 11002: {
            ReceiveGetShopData reply(payload, length);
            if (readWholeOrRefused(reply))
                RoadShopMng::shared()->processShopReply(reply.freeAdSeconds, reply.slots);
            return true;
        }
        case 11003:
            answerRoadShopBuy<ReceiveBuyRoadsideItem>(payload, length);
            return true;
        case 11010:
            answerRoadShopBuy<ReceiveBuyNPCShop>(payload, length);
            return true;
        case 11009: {
            // Acted on whatever its error byte: without its body it names no slot to mark sold.
            ReceiveNotifyItemSold reply(payload, length);
            if (readWholeBody(reply))
                RoadShopMng::shared()->notifyOtherBuy(static_cast<char>(reply.slot), reply.buyerId,
                                                      reply.buyerName, reply.buyerAvatar);
            return true;
        }
        case 21001: {
            ReceiveGetNewspaperData reply(payload, length);
            if (readWholeOrRefused(reply))
                NewspaperMng::shared()->processGetNewspaperData(reply.refreshSeconds, reply.listings);
            return true;
        }
        case 21002: {
            ReceiveGetNewspaperAdsData reply(payload, length);
            if (readWholeOrRefused(reply)) NewspaperMng::shared()->processGetNewspaperAdsData(reply.offers);
            return true;
        }
        case 18001: {
            // The reply's own error field decides; a refusal that came as its header alone gives the
            // header's error byte instead.
            ReceiveGift reply(payload, length);
            if (!readWholeOrRefused(reply) || !giftCodeMgr) return true;
            if (reply.readPastEnd())
                giftCodeMgr->raiseError(reply.getErrorCode());
            else if (reply.error == 0)
                giftCodeMgr->receiveGift(reply.count, reply.itemIds, reply.amounts);
            else
                giftCodeMgr->raiseError(reply.error);
            return true;
        }
        case 1042: {
            ReceiveGetTutFinish reply(payload, length);
            if (readWholeOrRefused(reply) && tutorialMgr) tutorialMgr->processGetFinishedTut(&reply);
            return true;
        }
        case 9023: {
            ReceiveAchivementData reply(payload, length);
            if (!readWholeOrRefused(reply)) return true;
            AchivementMgr* achievements = AchivementMgr::getInstance();
            achievements->initAchivementData(&reply);
            achievements->initAchivementDataAfterCmd();
            return true;
        }
        case 9024: {
            // The claim is settled by the error code alone: a refusal may come without the body.
            ReceiveGetRewardAchivement reply(payload, length);
            reply.readData();
            AchivementMgr::getInstance()->doReceiveReward(&reply);
            return true;
        }
        case 9025: {
            ReceiveAchivementDetail reply(payload, length);
            if (readWholeOrRefused(reply)) AchivementMgr::getInstance()->updateDetail(&reply);
            return true;
        }
        case 9013: {
            CmdGetListNotice reply(payload, length);
            if (readWholeOrRefused(reply)) NoticeMgr::shared()->processListNotice(reply.notices);
            return true;
        }
        case 9014: {
            // The content is kept under its index for good: a refusal without its body has none to keep.
            CmdGetContentNotice reply(payload, length);
            if (readWholeBody(reply)) NoticeMgr::shared()->processGetContentNotice(reply.takeContent());
            return true;
        }
        case 9015: {
            CmdReceiveGetGiftNotice reply(payload, length);
            if (readWholeOrRefused(reply))
                NoticeMgr::shared()->processGetItemBonus(reply.index, reply.getErrorCode() == 0);
            return true;
        }
        case 6001:
        case 6002:
        case 6003:
        case 6004:
        case 6005:
        case 6006:
        case 6007:
        case 6008:
        case 6009:
            return handleOrderBoat(command, payload, length);
        case 7008:
        case 7009:
        case 9008:
        case 9009:
        case 9010:
        case 9011:
            return handleMineBuildings(command, payload, length);
        default:
            return false;
    }
}
