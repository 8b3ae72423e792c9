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
#include "Network/packet/ReceiveBuyMissItemSuccess.h"
#include "Network/packet/ReceiveError.h"
#include "Network/packet/ReceiveForgetPassShop.h"
#include "Network/packet/ReceiveGeneral.h"
#include "Network/packet/ReceiveGetEventInfo.h"
#include "Network/packet/ReceiveNotifyUpdateRubyGold.h"
#include "Network/packet/ReceiveSetSocialInfo.h"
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

// Whatever its error byte: the records take the account only while the player has none; the store keeps
// the id text as sent. Without its body the push names no account, and storing empty texts would lose
// the stored one.
void onNotifyUserId(int, const char* payload, int length) {
    CmdReceiveNotifyUserId reply(payload, length);
    if (!readReply(reply, ReplyBody::whole)) return;
    if (dataMgr && dataMgr->getMyInfo()->getUId() == -1) {
        const int id = std::atoi(reply.userId.c_str());  // text that is no number gives 0
        for (UserInfo* record : {dataMgr->getMyInfo(), dataMgr->getCurrentInfo()}) {
            record->setUId(id);
            record->setSign(reply.sign);
        }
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
        if (command == 1002)
            dataMgr->updateGem(reply.amount);
        else
            dataMgr->updateGold(reply.amount);
    }
    if (command == 1002) PayRubiObject::share()->doGetData();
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
        {0, onHandshake},
        {1, onLoggedIn},
        {999, onServerError},
        {1001, onPlayerInfo},
        {1004, onNotifyUserId},
        {1007, onNewSign},
        {1012, onInvalidSign},
        {1019, onAccountSwitched},
        {1020, onSocialInfoSet},
        {1040, onSocialInfoSet},
        {19040, onSocialIdReset},
        {1051, onSignedInElsewhere},
        // The player's data: balances, the inventory, the missing-item buy, the shop lock.
        {1002, onBalance},
        {1027, onBalance},
        {1023, onEventInfo},
        {9003, onInventory},
        {1009, onBuyMissingItem},
        {1060, onShopLock},
        {1061, onShopLock},
        {1062, onShopLock},
        {1064, onShopLock},
        {1065, onShopLock},
        {1066, onShopLock},
        {1063, onShopLockForgotten},
        // The farm-load chain (FarmLoadHandlers).
        {2001, onFieldData},
        {3001, onCoopData},
        {3002, onAnimalData},
        {5001, onMachineData},
        {7001, onMapItemData},
        {8001, onFruitTreeData},
        {7004, onExpansionData},
        {15001, onDecoData},
        {15004, onDynamicDecoData},
        {16001, onPetCoopData},
        {16002, onPetData},
        // The map's objects (MapReplyHandlers).
        {9001, onPlaceObject},
        {3003, onPlaceAnimal},
        {16004, onPlaceAnimal},
        {5006, onMachineBuilt},
        {1010, onSpeedUpBuilding},
        {16003, onPetFood},
        {8006, onGroupFruit},
        {9006, onItemDrop},
        {15003, onDecoReward},
        {9007, onStoragePositions},
        {6001, onOrderBoatData},
        {6002, onFillOrderBoat},
        {6003, onNeedHelpOrderBoat},
        {6004, onHelpOrderBoat},
        {6005, onCastOffOrderBoat},
        {6006, onOrderBoatDeparture},
        {6007, onDockBuilding},
        {6008, onDockBuilding},
        {6009, onOrderBoatHelped},
        {7008, onTrainGateBuilding},
        {7009, onTrainGateBuilding},
        {9008, onMineData},
        {9009, onMineBuilding},
        {9010, onMineBuilding},
        {9011, onMining},
        // The features the session reads itself (FeatureReplyHandlers).
        {10001, onOrderData},
        {10002, onDeliverOrder},
        {10003, onOrderRenewTime},
        {10009, onNewOrder},
        {10010, onTruckData},
        {10011, onTruckBonus},
        {12002, onFriendList},
        {12004, onFriendList},
        {1015, onSocialPlayerInfo},
        {12003, onSocialFriends},
        {12010, onSocialFriends},
        {11002, onRoadShopData},
        {11003, onRoadShopBuy},
        {11010, onNpcShopBuy},
        {11009, onRoadShopItemSold},
        {21001, onNewspaperData},
        {21002, onNewspaperAds},
        {18001, onGiftCode},
        {1042, onFinishedTutorials},
        {9023, onAchievementData},
        {9024, onAchievementReward},
        {9025, onAchievementDetail},
        {9013, onNoticeList},
        {9014, onNoticeContent},
        {9015, onNoticeGift},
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
