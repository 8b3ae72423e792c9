// The session's connection, login and player information: from a fresh process, a lost connection or
// an account change to the point where the farm load can start.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>

#include "CDialog.h"
#include "DeviceInfo.h"
#include "GALogSender.h"
#include "Game.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/Friend/FriendlyManager.h"
#include "Game/Friend/GUIFriend.h"
#include "Game/Guild/ChatMgr.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/Hud/GUIChangeGame.h"
#include "Game/Hud/GUIDisconnect.h"
#include "Game/Hud/GUIExpInfo.h"
#include "Game/Hud/GUIGoldInfo.h"
#include "Game/Hud/GUIMain.h"
#include "Game/Hud/GUITextInfo.h"
#include "Game/Hud/GuiDialog.h"
#include "Game/OrderBoat/OrderBoatMgr.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/PayRubiObject.h"
#include "Game/RoadShop/RoadShopMng.h"
#include "Game/Shop/TestGUIShop.h"
#include "Game/Social/SocialMgr.h"
#include "Game/Social/UserSocialBase.h"
#include "Game/Social/net/ReceiveSetSocialInfo.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClientListener.h"
#include "Network/QelClient.h"
#include "Network/SendPacket.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CmdReceiveGetPlayerInfo.h"
#include "Network/packet/CmdSendGetPlayerInfo.h"
#include "Network/packet/CmdSendLogin.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/SendDeviceInfo.h"
#include "Network/packet/SendRequestChangeGameSocialId.h"
#include "Preloader.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/GameConfig.h"
#include "Utility/UserInfo.h"
#include "engine/base/Log.h"

namespace {
constexpr int kFacebook = 0;
constexpr int kMessagingService = 2;

// What a reconnection and an account switch share: every screen closes, the own farm becomes the farm
// on screen again, the session is cleaned for a new load and the own-farm HUD comes back.
void backToOwnFarm(Game& session) {
    if (guiMgr) guiMgr->hideAll();
    dataMgr->showOwnFarm();
    session.clean();
    if (!guiMgr) return;
    if (guiMgr->shop) guiMgr->shop->offShop();
    if (guiMgr->expInfo) guiMgr->expInfo->show();
    if (guiMgr->goldInfo) guiMgr->goldInfo->show();
    if (guiMgr->friendBar) guiMgr->friendBar->offGuiFriend();
    if (guiMgr->mainHud) guiMgr->mainHud->visitFriend();
    preloader.show();
}
}  // namespace

void Game::connectToServer() {
    eng::log("connectToServer");
    connectStartTicks = static_cast<int>(clock());
    GALogSender::sendLogStartQel();
    QelClient* client = SocketClientMgr::shared()->getQelClient();
    client->setListener(clientListener);
    GameConfig* settings = GameConfig::shared();
    client->connect(settings->getServerIp().c_str(), settings->getServerPort());
}

void Game::showConnectionError() {
    if (guiMgr && guiMgr->dialog) guiMgr->dialog->showDialogConnectionError();
}

void Game::showServerError(int error, int failedCommand) {
    if (guiMgr && guiMgr->disconnect) guiMgr->disconnect->showWithError(error, failedCommand);
}

void Game::showUpdateVersion() {
    if (guiMgr && guiMgr->dialog) guiMgr->dialog->showDialogUpdateVersion();
}

void Game::showSignedInElsewhere() {
    if (guiMgr && guiMgr->disconnect)
        guiMgr->disconnect->showText(CCLocalizedString("text_info_account_sign_another_where"));
}

void Game::askPaidTotal() {
    PayRubiObject::share()->doGetData();
}

void Game::processConnectSuccess() {
    GALogSender::sendLogConnectSucessQel();
    eng::log("connectToServer");
    sendLoadTimeEvent("time_connect_to_server");
    loadListsOwedToLeftLoad.clear();  // what the old connection owed never comes
    if (loadStep > 0) return;         // a load is under way: this handshake is not answered
    preloader.hideBtnSignIn();
    if (!graphicsReady) {
        ++loadStep;
        if (guiMgr) initGraphics();  // the drag-hint animation lives on a screen
        graphicsReady = true;
    }
    sendLogin();
}

void Game::sendLoadTimeEvent(const char* step) {
    const int now = static_cast<int>(clock());
    const int elapsed = now - connectStartTicks;
    connectStartTicks = now;
    if (elapsed > 0)
        GALogSender::share()->sendDesignEvent("LOADING", "load_in_game", step, static_cast<float>(elapsed),
                                              "AREA_LEVEL_", 0, 0);
}

void Game::sendLogin() {
    DataUtility* store = DataUtility::sharedUserDefault();
    // The stored id is read as a server's would be: one that is no int (a damaged file) is no account.
    const std::string stored = store->getStringForKey("_user", "-1");
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(stored.c_str(), &end, 10);
    const bool usable = end != stored.c_str() && errno != ERANGE && parsed >= INT_MIN && parsed <= INT_MAX;
    if (!usable) eng::log("stored user id %s is no int, logging in as a new player", stored.c_str());
    const int userId = usable ? static_cast<int>(parsed) : -1;
    const std::string sign = store->getStringForKey("_user_sign", "-1");
    UserInfo* me = dataMgr->getMyInfo();
    me->setOldId(userId);
    ExchangePaymentObject::share()->savePaymentOldUser(userId != -1);
    for (UserInfo* info : {me, dataMgr->getCurrentInfo()}) {
        info->setUId(userId);
        info->setSign(sign);
    }
    GameConfig* settings = GameConfig::shared();
    if (CDialog::_referrer != 0) settings->setSourceType(CDialog::_referrer);
    CmdSendLogin login;
    login.putData(me->getUId(), me->getSign(), settings->getStoreType(), settings->getCurrentVersion(),
                  settings->getSubProId(), settings->getRefCode().c_str());
    eng::log("######### Strotype %d", settings->getStoreType());
    sendRequest(login);
    eng::log("######### Stotype 2 %d", settings->getStoreType());
}

void Game::sendGetPlayerInfo() {
    if (loadStep > 1) return;
    ++loadStep;
    CmdSendGetPlayerInfo request;
    request.putData(GameConfig::shared()->getStoreType());
    sendRequest(request);
    askSession(cmd::kGetPlayerInfo);
}

void Game::askSession(int command) {
    sessionRequests.sent(command);
}

bool Game::answersSession(int command) {
    return sessionRequests.answered(command);
}

void Game::intDataInfo(CmdReceiveGetPlayerInfo* reply) {
    // The game clock counts on from the server's: one before 1970 or past the year 9999 is no clock
    // (every wait and countdown is taken from it), and the clock held stays.
    constexpr long long kLatestClock = 253402300799LL;
    if (reply->serverTime >= 0 && reply->serverTime <= kLatestClock)
        currentTime = reply->serverTime;
    else
        eng::log("server time %lld refused, the clock kept", reply->serverTime);
    dataMgr->initPlayerInfo(reply);
    GameConfig::shared()->setSubProId(reply->subProductId);
    GameConfig::shared()->setRefCode(reply->refCode);
    if (tutorialMgr) {
        tutorialMgr->setIdStepTutInit(reply->tutorialStep);
        tutorialMgr->setGrownFreeRubyMap(reply->freeSpeedUps);
    }
}

// Without a reply (a refusal that came without its fields) the clock, settings, tutorial step and
// payment switch keep what they have, and the load goes on.
void Game::processGetPlayerInfo(CmdReceiveGetPlayerInfo* reply) {
    if (reply) intDataInfo(reply);
    if (isMyFarm()) {
        if (reply && guiMgr && guiMgr->goldInfo) guiMgr->goldInfo->setCanUsePayment(reply->canUsePayment);
        SendDeviceInfo device;
        device.putData(getPhoneNumber(), getMailAccount(), getIMEI());
        sendRequest(device);
    }
    if (checkSocialAtStart) {
        checkSocialAtStart = false;
        eng::log("check connected player info init");
        SocialMgr* social = SocialMgr::shared();
        if (social->isConnectedSocial(kFacebook)) {
            social->checkConnectedSocialInitGame(kFacebook);
            return;
        }
        if (social->isConnectedSocial(kMessagingService)) {
            social->checkConnectedSocialInitGame(kMessagingService);
            return;
        }
    }
    processContinueLoadGame();
}

// An answer that comes after the app went to the background does not continue the load: the return
// to the foreground reloads the farm.
void Game::processFaceCheckedInit() {
    SocialMgr* social = SocialMgr::shared();
    if (social->isConnectedSocial(kMessagingService)) {
        social->checkConnectedSocialInitGame(kMessagingService);
        return;
    }
    if (!continueLoadDone) processContinueLoadGame();
}

void Game::processVuriCheckedInit() {
    if (!continueLoadDone) processContinueLoadGame();
}

void Game::processReplySetInfoSocial(ReceiveSetSocialInfo* reply) {
    if (!reply || !dataMgr) return;
    UserInfo* me = dataMgr->getMyInfo();
    const bool changeShown = guiMgr && guiMgr->changeGame && guiMgr->changeGame->isVisible();
    if (reply->userId != me->getUId() && !changeShown) {
        if (!me->isNewUser()) {
            if (guiMgr && guiMgr->changeGame)
                guiMgr->changeGame->showNewGame(reply->name, reply->level, reply->userId,
                                                static_cast<char>(reply->platform));
        } else {
            me->setOldId(reply->userId);
            SocialMgr* social = SocialMgr::shared();
            std::string socialId;
            if (reply->platform == SocialMgr::kGameCenter) {
                socialId = social->getGameCenterId();
            } else if (UserSocialBase* user = social->getUserSocial(reply->platform)) {
                socialId = user->userId;
            }
            eng::log("game id and user sign social %d %s", reply->platform, socialId.c_str());
            SendRequestChangeGameSocialId request;
            request.newPlayer = true;
            request.putData(static_cast<char>(reply->platform), socialId);
            sendRequest(request);
            askSession(cmd::kChangeGameSocialId);
        }
    }
    SocialMgr::shared()->saveCacheUser(reply->platform);
}

void Game::doCancelAuthenVuriInit() {
    eng::log("doCancelAuthenVuriInit");
}

void Game::showDialogLoginFb() {
    if (!dataMgr || dataMgr->getMyInfo()->getLevel() <= 5) return;
    if (SocialMgr::shared()->isConnectedSocial(kFacebook) || !guiMgr || !guiMgr->textInfo) return;
    guiMgr->textInfo->setTextDetail(CCLocalizedString("txt_detail_need_login_facebook"), 1);
    guiMgr->textInfo->show();
}

void Game::processDisconnected() {
    if (guiMgr && guiMgr->disconnect) guiMgr->disconnect->show();
    ChatMgr::share()->clean();
    // No answer comes over a lost connection: an answer on the next one is to a request sent on it.
    RequestsInFlight::forgetAll();
    if (dataMgr) dataMgr->clearPendingPurchases();
    RoadShopMng::shared()->forgetShopRequests();
    AchivementMgr::forgetPendingClaims();
    // A helper reply lost with the connection must not block the helper.
    ZavaNpcObject::share()->clean();
    AutoPlayObject::share()->forgetPendingBuy();
    FriendlyManager::share()->forgetSpins();
    if (npcOrderMgr) npcOrderMgr->getOrderBoatMgr()->forgetRequests();
    VereDazManager::forgetRequests();
}

// The session is cleaned before the new connection is made, not after: cleaning empties the socket
// queues, and on a fast link the handshake reply could already be waiting there.
bool Game::reconnect() {
    QelClient* client = SocketClientMgr::shared()->getQelClient();
    if (!client->isDoConnection()) return false;
    backToOwnFarm(*this);
    client->reconnect();
    return true;
}

void Game::reloadNewGame() {
    eng::log("reloadNewGame");
    SocketClientMgr* sockets = SocketClientMgr::shared();
    sockets->getQelClient()->disconnect();
    sockets->destroyQelClient();
    RoadShopMng::shared()->forgetShopRequests();
    accountSwitched = true;
    backToOwnFarm(*this);
    connectToServer();
}
