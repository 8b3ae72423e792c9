#include "SessionReplies.h"

#include <cstdlib>
#include <string>

#include "CDialog.h"
#include "Game.h"
#include "Gui/CToast.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClientListener.h"
#include "Network/packet/CmdReceiveGetPlayerInfo.h"
#include "Network/packet/CmdReceiveHandshake.h"
#include "Network/packet/CmdReceiveNotifyUserId.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveBuyMissItemSuccess.h"
#include "Network/packet/ReceiveError.h"
#include "Network/packet/ReceiveGeneral.h"
#include "Network/packet/ReceiveGetEventInfo.h"
#include "Network/packet/ReceiveGetSocialPlayerInfo.h"
#include "Network/packet/ReceiveNotifyUpdateRubyGold.h"
#include "Network/packet/ReceiveStorageData.h"
#include "Utility/CStringUtils.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/GameConfig.h"
#include "engine/base/Log.h"

namespace {

constexpr int kSignedInElsewhereError = GameClientListener::kSignedInElsewhereError;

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
    // Cut inside its header, the push names no error to show.
    if (!readReply(reply, ReplyBody::wholeOrRefused) || reply.getErrorCode() == 0 || reply.isCutHeader())
        return;
    Game::showServerError(reply.getErrorCode(), reply.failedCommand);
}

void onPlayerInfo(int command, const char* payload, int length) {
    // The player's records are taken only from the answer to the session's own request.
    if (!game || !game->answersSession(command)) return;
    CmdReceiveGetPlayerInfo reply(payload, length);
    if (!readReply(reply, ReplyBody::whole)) {
        // A refusal without its fields names no clock, settings or step (the player records are not
        // filled from a refusal anyway): the load goes on with what the game has.
        if (reply.getErrorCode() != 0) game->processGetPlayerInfo(nullptr);
        return;
    }
    GameConfig* settings = GameConfig::shared();
    if (settings->hasNewVersion(reply.latestVersion)) {
        settings->setLink(reply.updateLink);
        Game::showUpdateVersion();
        return;
    }
    game->processGetPlayerInfo(&reply);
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
    // The push's error code is its word; cut inside its header, it says nothing.
    if (!readReply(reply, ReplyBody::wholeOrRefused) || reply.getErrorCode() == 0 || reply.isCutHeader())
        return;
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

void onAccountSwitched(int command, const char* payload, int length) {
    // Only the switch the player asked for may replace the account.
    if (!game || !game->answersSession(command)) return;
    CmdReceiveNotifyUserId reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused)) return;
    if (reply.getErrorCode() == 0 && dataMgr) adoptIdentity(reply);
    game->reloadNewGame();  // whatever the error byte
}

void onSocialIdReset(int, const char* payload, int length) {
    ReceiveGeneral reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && guiMgr && guiMgr->toast)
        guiMgr->toast->showToastWithShortTime("reset sucessfully id vuri");
}

void onSignedInElsewhere(int, const char* payload, int length) {
    ReceiveGeneral reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused) || reply.getErrorCode() != kSignedInElsewhereError)
        return;
    eng::log("-------online another where--------");
    Game::showSignedInElsewhere();
}

// A refusal carries no body: its error code alone gives the ruby back. A success that names no item
// the storage can take, or a count below 1, adds nothing.
void onBuyMissingItem(int, const char* payload, int length) {
    ReceiveBuyMissItemSuccess reply(payload, length);
    if (!dataMgr) return;
    const bool read = readReply(reply, ReplyBody::wholeOrRefused);
    if (!read || (reply.getErrorCode() == 0 && (!CStringUtils::isItemId(reply.itemId) || reply.count <= 0)))
        dataMgr->dropBuyItemMiss();
    else
        dataMgr->processBuyItemMissSuccess(&reply);
}

void onBalance(int command, const char* payload, int length) {
    ReceiveNotifyUpdateRubyGold reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && dataMgr) {
        if (command == cmd::kUpdateRuby)
            dataMgr->updateGem(reply.amount);
        else
            dataMgr->updateGold(reply.amount);
    }
    if (command == cmd::kUpdateRuby) Game::askPaidTotal();
}

void onEventInfo(int command, const char* payload, int length) {
    // The payment event's bonus is taken only from the answer to the game's own question.
    if (!game || !game->answersSession(command)) return;
    ReceiveGetEventInfo reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && game)
        game->doGetEventInfo(reply.active, reply.remaining);
}

void onInventory(int, const char* payload, int length) {
    if (!dataMgr || !dataMgr->getInventory()->answersStorageRequest()) return;
    ReceiveStorageData reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused)) dataMgr->initInventory(&reply);
}

void onSocialPlayerInfo(int, const char* payload, int length) {
    ReceiveGetSocialPlayerInfo reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && dataMgr) dataMgr->setCurPlayerInfoSocial(&reply);
}

}  // namespace

const ReplyTable& sessionReplies() {
    static const ReplyTable table{
        "session",
        {
            // Handshake, login, player information, the account.
            {cmd::kHandshake, onHandshake},
            {cmd::kLogin, onLoggedIn},
            {cmd::kError, onServerError},
            {cmd::kGetPlayerInfo, onPlayerInfo},
            {cmd::kGetPlayerInfoSocial, onSocialPlayerInfo},
            {cmd::kNotifyUserId, onNotifyUserId},
            {cmd::kNotifyNewSign, onNewSign},
            {cmd::kInvalidSign, onInvalidSign},
            {cmd::kChangeGameSocialId, onAccountSwitched},
            {cmd::kResetAccountVuri, onSocialIdReset},
            {cmd::kSignedInElsewhere, onSignedInElsewhere},
            // The player's data: balances, the event, the inventory, the missing-item buy.
            {cmd::kUpdateRuby, onBalance},
            {cmd::kUpdateGold, onBalance},
            {cmd::kGetEventInfo, onEventInfo},
            {cmd::kGetStorageData, onInventory},
            {cmd::kBuyMissItem, onBuyMissingItem},
        },
    };
    return table;
}
