#include "Network/GameClientListener.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "CDialog.h"
#include "Game.h"
#include "Game/Hud/GUIDisconnect.h"
#include "Game/Hud/GuiDialog.h"
#include "Game/Payment/PayRubiObject.h"
#include "Game/RoadShop/GUICreatNewSale.h"
#include "Game/RoadShop/net/ReceiveForgetPassShop.h"
#include "Game/Social/ReceiveSetSocialInfo.h"
#include "Gui/CToast.h"
#include "Gui/GUIMgr.h"
#include "Network/FarmLoadHandlers.h"
#include "Network/FeatureReplyHandlers.h"
#include "Network/ListenerNetworkClient.h"
#include "Network/MapReplyHandlers.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CmdReceiveGetPlayerInfo.h"
#include "Network/packet/CmdReceiveHandshake.h"
#include "Network/packet/CmdReceiveNotifyUserId.h"
#include "Network/packet/CmdSendHandshake.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveBuyMissItemSuccess.h"
#include "Network/packet/ReceiveError.h"
#include "Network/packet/ReceiveGeneral.h"
#include "Network/packet/ReceiveGetEventInfo.h"
#include "Network/packet/ReceiveNotifyUpdateRubyGold.h"
#include "Network/packet/ReceiveStorageData.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/GameConfig.h"
#include "engine/base/Log.h"

namespace {

const char* const kUserKey = "_user";
const char* const kSignKey = "_user_sign";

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

// The put-on-sale screen's lock tab shows every lock answer, whether the screen is open or not.
void showLockAnswer(int command, int error) {
    if (guiMgr && guiMgr->creatNewSale) guiMgr->creatNewSale->processActionLockShop(command, error);
}

void onHandshake(int, const char* payload, int length) {
    CmdReceiveHandshake reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && game) game->processConnectSuccess();
}

void onLoggedIn(int, const char*, int) {
    if (!game) return;
    game->loggedIn = true;
    game->sendGetPlayerInfo();
    CDialog::shared()->sendReadyHandle();
}

void onServerError(int, const char* payload, int length) {
    ReceiveError reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused) || reply.getErrorCode() == 0) return;
    if (guiMgr && guiMgr->disconnect)
        guiMgr->disconnect->showWithError(reply.getErrorCode(), reply.failedCommand);
}

void onPlayerInfo(int, const char* payload, int length) {
    CmdReceiveGetPlayerInfo reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused)) return;
    GameConfig* settings = GameConfig::shared();
    if (settings->hasNewVersion(reply.latestVersion)) {
        settings->setLink(reply.updateLink);
        if (guiMgr && guiMgr->dialog) guiMgr->dialog->showDialogUpdateVersion();
        return;
    }
    if (game) game->processGetPlayerInfo(&reply);
}

// Whatever its error byte: the records take the account only while the player has none, and the store
// keeps only what the records took (the id text as sent), so that the next start logs in as the player
// this session plays. Without its body the push names no account, and storing empty texts would lose
// the stored one.
void onNotifyUserId(int, const char* payload, int length) {
    CmdReceiveNotifyUserId reply(payload, length);
    if (!readReply(reply, ReplyBody::whole)) return;
    if (!dataMgr || dataMgr->getMyInfo()->getUId() != -1) {
        eng::log("account push %d left: the player has an account", reply.getCommandId());
        return;
    }
    const int id = std::atoi(reply.userId.c_str());  // text that is no number gives 0
    for (UserInfo* record : {dataMgr->getMyInfo(), dataMgr->getCurrentInfo()}) {
        record->setUId(id);
        record->setSign(reply.sign);
    }
    storeIdentity(&reply.userId, &reply.sign);
}

void onNewSign(int, const char* payload, int length) {
    CmdReceiveNotifyUserId reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused) || reply.getErrorCode() != 0) return;
    if (dataMgr) {
        dataMgr->getMyInfo()->setSign(reply.sign);
        dataMgr->getCurrentInfo()->setSign(reply.sign);
    }
    storeIdentity(nullptr, &reply.sign);
    if (game) game->reloadNewGame();
}

void onInvalidSign(int, const char* payload, int length) {
    ReceiveGeneral reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused) || reply.getErrorCode() == 0) return;
    eng::log("-------INVALID SIGN--------");
    if (guiMgr && guiMgr->toast) guiMgr->toast->showToastWithShortTime("Login Error!");
    const std::string none = "-1";
    storeIdentity(&none, nullptr);
    if (dataMgr) {
        dataMgr->getMyInfo()->setOldId(-1);
        dataMgr->getMyInfo()->setUId(-1);
    }
    if (game) game->sendLogin();
}

void onAccountSwitched(int, const char* payload, int length) {
    CmdReceiveNotifyUserId reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused)) return;
    if (reply.getErrorCode() == 0 && dataMgr) adoptIdentity(reply);
    if (game) game->reloadNewGame();  // whatever the error byte
}

// A refused reply carries no body: there is no linked farm to act on.
void onSocialInfoSet(int, const char* payload, int length) {
    ReceiveSetSocialInfo reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && game)
        game->processReplySetInfoSocial(&reply);
}

void onSocialIdReset(int, const char* payload, int length) {
    ReceiveGeneral reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && guiMgr && guiMgr->toast)
        guiMgr->toast->showToastWithShortTime("reset sucessfully id vuri");
}

void onSignedInElsewhere(int, const char* payload, int length) {
    ReceiveGeneral reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused) ||
        reply.getErrorCode() != GameClientListener::kSignedInElsewhereError)
        return;
    eng::log("-------online another where--------");
    if (guiMgr && guiMgr->disconnect)
        guiMgr->disconnect->showText(CCLocalizedString("text_info_account_sign_another_where"));
}

// A refusal carries no body: its error code alone gives the ruby back.
void onBuyMissingItem(int, const char* payload, int length) {
    ReceiveBuyMissItemSuccess reply(payload, length);
    reply.parseHeader();
    if (!dataMgr) return;
    if (reply.getErrorCode() == 0 &&
        (!readReply(reply, ReplyBody::whole) || !CStringUtils::isItemId(reply.itemId)))
        dataMgr->dropBuyItemMiss();
    else
        dataMgr->processBuyItemMissSuccess(&reply);
}

void onShopLock(int command, const char* payload, int length) {
    ReceiveGeneral reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused) || !dataMgr) return;
    dataMgr->getAuthenShop()->processAction(command, reply.getErrorCode());
    showLockAnswer(command, reply.getErrorCode());
}

void onShopLockForgotten(int command, const char* payload, int length) {
    ReceiveForgetPassShop reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused) || !dataMgr) return;
    dataMgr->getAuthenShop()->processForgetPass(&reply);
    showLockAnswer(command, reply.getErrorCode());
}

// A ruby balance may follow a payment: the paid total of the gift boxes is asked again.
void onBalance(int command, const char* payload, int length) {
    ReceiveNotifyUpdateRubyGold reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && dataMgr) {
        if (command == cmd::kUpdateRuby)
            dataMgr->updateGem(reply.amount);
        else
            dataMgr->updateGold(reply.amount);
    }
    if (command == cmd::kUpdateRuby) PayRubiObject::share()->doGetData();
}

void onEventInfo(int, const char* payload, int length) {
    ReceiveGetEventInfo reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && game)
        game->doGetEventInfo(reply.active, reply.remaining);
}

void onInventory(int, const char* payload, int length) {
    ReceiveStorageData reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && dataMgr) dataMgr->initInventory(&reply);
}

using ReplyHandler = void (*)(int command, const char* payload, int length);

// Every command the session reads itself, and its handler.
const std::unordered_map<int, ReplyHandler>& sessionHandlers() {
    using namespace handlers;
    static const std::unordered_map<int, ReplyHandler> table = {
        // The session: handshake, login, player information, the account.
        {cmd::kHandshake, onHandshake},
        {cmd::kLogin, onLoggedIn},
        {cmd::kError, onServerError},
        {cmd::kGetPlayerInfo, onPlayerInfo},
        {cmd::kNotifyUserId, onNotifyUserId},
        {cmd::kNotifyNewSign, onNewSign},
        {cmd::kInvalidSign, onInvalidSign},
        {cmd::kChangeGameSocialId, onAccountSwitched},
        {cmd::kSetInfoSocial, onSocialInfoSet},
        {cmd::kAuthenTokenVuri, onSocialInfoSet},
        {cmd::kResetAccountVuri, onSocialIdReset},
        {cmd::kSignedInElsewhere, onSignedInElsewhere},
        // The player's data: balances, the inventory, the missing-item buy, the shop lock.
        {cmd::kUpdateRuby, onBalance},
        {cmd::kUpdateGold, onBalance},
        {cmd::kGetEventInfo, onEventInfo},
        {cmd::kGetStorageData, onInventory},
        {cmd::kBuyMissItem, onBuyMissingItem},
        {cmd::kCreatePassLockShop, onShopLock},
        {cmd::kUnlockPassLockShop, onShopLock},
        {cmd::kClearLockShop, onShopLock},
        {cmd::kNewPassLockShop, onShopLock},
        {cmd::kAnswerForgetPass, onShopLock},
        {cmd::kDoneTimeForgetPass, onShopLock},
        {cmd::kForgetPassShop, onShopLockForgotten},
        // The farm-load chain (FarmLoadHandlers).
        {cmd::kGetFarmData, onFieldData},
        {cmd::kGetCoopData, onCoopData},
        {cmd::kGetAnimalData, onAnimalData},
        {cmd::kGetMachineData, onMachineData},
        {cmd::kGetMapItemData, onMapItemData},
        {cmd::kGetFruitTreeData, onFruitTreeData},
        {cmd::kGetExpansionData, onExpansionData},
        {cmd::kGetDecoData, onDecoData},
        {cmd::kGetDynamicDataDeco, onDynamicDecoData},
        {cmd::kGetDataPetCoop, onPetCoopData},
        {cmd::kGetDataPet, onPetData},
        // The map's objects (MapReplyHandlers).
        {cmd::kPlaceObject, onPlaceObject},
        {cmd::kPutAnimalIntoCoop, onPlaceAnimal},
        {cmd::kBuyPet, onPlaceAnimal},
        {cmd::kFinishBuilt, onMachineBuilt},
        {cmd::kSpeedUpBuilding, onSpeedUpBuilding},
        {cmd::kPutFoodPetHouse, onPetFood},
        {cmd::kGroupFruitData, onGroupFruit},
        {cmd::kNotifyItemDrop, onItemDrop},
        {cmd::kCollectProductDeco, onDecoReward},
        {cmd::kGetPosStorage, onStoragePositions},
        {cmd::kGetDataOrderBoat, onOrderBoatData},
        {cmd::kFillCrateOrderBoat, onFillOrderBoat},
        {cmd::kNeedHelpOrderBoat, onNeedHelpOrderBoat},
        {cmd::kHelpOrderBoat, onHelpOrderBoat},
        {cmd::kCastOffOrderBoat, onCastOffOrderBoat},
        {cmd::kDepartureOrderBoat, onOrderBoatDeparture},
        {cmd::kBuildDockOrderBoat, onDockBuilding},
        {cmd::kFinishBuildDockOrderBoat, onDockBuilding},
        {cmd::kNotifyHelpOrderBoat, onOrderBoatHelped},
        {cmd::kUnlockTrainGate, onTrainGateBuilding},
        {cmd::kFinishBuildTrainGate, onTrainGateBuilding},
        {cmd::kGetDataMine, onMineData},
        {cmd::kBuildMine, onMineBuilding},
        {cmd::kFinishBuildMine, onMineBuilding},
        {cmd::kMining, onMining},
        // The features the session reads itself (FeatureReplyHandlers).
        {cmd::kGetOrderNpc, onOrderData},
        {cmd::kDeliverOrder, onDeliverOrder},
        {cmd::kDeleteOrder, onOrderRenewTime},
        {cmd::kGetNewOrder, onNewOrder},
        {cmd::kGetTruckData, onTruckData},
        {cmd::kReceiveTruckBonus, onTruckBonus},
        {cmd::kGetFriendList, onFriendList},
        {cmd::kGetDataNpcFriend, onFriendList},
        {cmd::kGetPlayerInfoSocial, onSocialPlayerInfo},
        {cmd::kGetInfoFriendFacebook, onSocialFriends},
        {cmd::kGetInfoFriendVuri, onSocialFriends},
        {cmd::kGetShopData, onRoadShopData},
        {cmd::kBuyRoadsideItem, onRoadShopBuy},
        {cmd::kBuyNpcShop, onNpcShopBuy},
        {cmd::kNotifyItemSold, onRoadShopItemSold},
        {cmd::kGetDataNewspaper, onNewspaperData},
        {cmd::kGetDataNewspaperAds, onNewspaperAds},
        {cmd::kBuyDiscount, onBuyDiscount},
        {cmd::kGiftCode, onGiftCode},
        {cmd::kGetTutFinish, onFinishedTutorials},
        {cmd::kGetAchievementData, onAchievementData},
        {cmd::kGetRewardAchievement, onAchievementReward},
        {cmd::kGetAchievementDetail, onAchievementDetail},
        {cmd::kGetListNotice, onNoticeList},
        {cmd::kGetContentNotice, onNoticeContent},
        {cmd::kGetBonusNotice, onNoticeGift},
    };
    return table;
}

}  // namespace

GameClientListener::GameClientListener() = default;

GameClientListener::~GameClientListener() = default;

void GameClientListener::addClientListener(ListenerNetworkClient* listener) {
    listeners.push_back(listener);
}

void GameClientListener::removeClientListener(ListenerNetworkClient* listener) {
    if (walking > 0) {
        std::replace(listeners.begin(), listeners.end(), listener,
                     static_cast<ListenerNetworkClient*>(nullptr));
        return;
    }
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

std::vector<ListenerNetworkClient*> GameClientListener::getListeners() const {
    std::vector<ListenerNetworkClient*> live;
    for (ListenerNetworkClient* listener : listeners)
        if (listener) live.push_back(listener);
    return live;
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
    if (command == cmd::kKeepAlive || command == cmd::kUpgradeStorage) return;
    if (handleSession(command, payload, length)) return;
    offerToListeners(command, payload, length);
}

void GameClientListener::offerToListeners(int command, const char* payload, int length) {
    ++walking;
    const size_t registered = listeners.size();
    for (size_t i = 0; i < registered && i < listeners.size(); ++i) {
        ListenerNetworkClient* listener = listeners[i];
        if (listener && listener->onListenerNetwork(command, payload, length)) break;
    }
    if (--walking == 0)
        listeners.erase(std::remove(listeners.begin(), listeners.end(), nullptr), listeners.end());
}

bool GameClientListener::handleSession(int command, const char* payload, int length) {
    const auto& table = sessionHandlers();
    const auto entry = table.find(command);
    if (entry == table.end()) return false;
    entry->second(command, payload, length);
    return true;
}

std::vector<int> GameClientListener::sessionCommands() {
    std::vector<int> commands;
    for (const auto& entry : sessionHandlers()) commands.push_back(entry.first);
    std::sort(commands.begin(), commands.end());
    return commands;
}
