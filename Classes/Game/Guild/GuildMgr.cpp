/*
 * Keeps the client's picture of guilds, members, join requests, the guild shop and the guild
 * house, and carries player actions to the server and replies back. A do method checks and sends;
 * onListenerNetwork passes the reply to a process method, which updates the maps and redraws the
 * screens. Prices and goods leave the local stock when a request is sent and are held in refunds
 * until the answer settles them. Loading is a chain in which one reply asks for the next part.
 * listShopVisible only borrows records owned by the two shop maps, so its pointers are cleared or
 * rebuilt whenever a record goes.
 */
#include "Game/Guild/GuildMgr.h"

#include <algorithm>
#include <utility>

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Context/ContextProgressbar.h"
#include "Game/Deco/GuildHouseModel.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/GameWorld.h"
#include "Game/Guild/ChatMgr.h"
#include "Game/Guild/GUITableChat.h"
#include "Game/Guild/GUITableGuild.h"
#include "Game/Guild/GuildConfig.h"
#include "Game/Guild/GuildNames.h"
#include "Game/Guild/net/NotifyBuyItemGuild.h"
#include "Game/Guild/net/NotifyGuild.h"
#include "Game/Guild/net/NotifySellItemGuild.h"
#include "Game/Guild/net/ReceiveCreateGuild.h"
#include "Game/Guild/net/ReceiveDataShopUserGuild.h"
#include "Game/Guild/net/ReceiveGetAllGuild.h"
#include "Game/Guild/net/ReceiveGetDataGuild.h"
#include "Game/Guild/net/ReceiveGetDataShopGuild.h"
#include "Game/Guild/net/ReceiveGetMemberJoinGuild.h"
#include "Game/Guild/net/ReceiveGetMoneyShopGuild.h"
#include "Game/Guild/net/ReceiveGuildData.h"
#include "Game/Guild/net/ReceiveJoinGuild.h"
#include "Game/Guild/net/ReceiveKickMemGuild.h"
#include "Game/Guild/net/ReceiveLeaveGuild.h"
#include "Game/Guild/net/ReceiveResponsetJoinGuild.h"
#include "Game/Guild/net/ReceiveSellItemGuild.h"
#include "Game/Guild/net/ResponseEditInfoGuild.h"
#include "Game/Guild/net/SendBuyItemGuild.h"
#include "Game/Guild/net/SendCreateGuild.h"
#include "Game/Guild/net/SendEditInfoGuild.h"
#include "Game/Guild/net/SendFinishUnlockGuild.h"
#include "Game/Guild/net/SendGetAllGuild.h"
#include "Game/Guild/net/SendGetDataGuild.h"
#include "Game/Guild/net/SendGetDataShopUser.h"
#include "Game/Guild/net/SendGetGuild.h"
#include "Game/Guild/net/SendGetListMemberRequire.h"
#include "Game/Guild/net/SendGetMoneyShop.h"
#include "Game/Guild/net/SendGetShopGuild.h"
#include "Game/Guild/net/SendJoinGuild.h"
#include "Game/Guild/net/SendKickMemGuild.h"
#include "Game/Guild/net/SendLeaveGuild.h"
#include "Game/Guild/net/SendQuickFinishUnlockGuild.h"
#include "Game/Guild/net/SendResponseJoinGuild.h"
#include "Game/Guild/net/SendSearchGuild.h"
#include "Game/Guild/net/SendSellItemGuild.h"
#include "Game/Guild/net/SendUnlockGuild.h"
#include "Game/Hud/GUIFullInventory.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUIMain.h"
#include "Game/Hud/GUITextInfo.h"
#include "Game/MapLayer.h"
#include "Game/Orders/GUIOrderTable.h"
#include "Game/RoadShop/GUICreatNewSale.h"
#include "Gui/GUIMgr.h"
#include "Gui/VisibleRect.h"
#include "Network/GameClientListener.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/Saturating.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"

using eng::Point;

GuildMgr* GuildMgr::instance = nullptr;

namespace {

// The server's error codes are compared as integers, so 'G' stands for 71 here.
constexpr int kErrorSellOtherSlot = 'G';
constexpr int kErrorOfferExpired = 'E';
constexpr int kErrorBoughtByOther = 'F';
// Shown when the server refuses a founding, an edit, an answer to a request or a removal.
constexpr const char* kRefusedText = "text_error_refused_guild";

// Null until the player's data is there; the helpers below then answer 0, so id, level and gold
// read as 0 and not as an error.
UserInfo* me() {
    return dataMgr ? dataMgr->getMyInfo() : nullptr;
}
int myId() {
    return me() ? me()->getUId() : 0;
}
int myLevel() {
    return me() ? me()->getLevel() : 0;
}
int myGold() {
    return me() ? me()->getGold() : 0;
}

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}

// The localised text with its first "@" replaced.
std::string withValue(const char* key, const std::string& value) {
    std::string text = localized(key);
    const size_t at = text.find('@');
    // A text without "@" is returned as it is and the value is dropped.
    if (at != std::string::npos) text.replace(at, 1, value);
    return text;
}

// An empty text shows nothing; processNotifyGuild relies on this when a notice has no message.
void floatText(const std::string& text, int layer = 3) {
    if (effMgr && !text.empty()) effMgr->addEffText(VisibleRect::center(), text, layer);
}

void popup(const std::string& text) {
    if (!guiMgr || !guiMgr->textInfo) return;
    guiMgr->textInfo->setTextDetail(text, 0);
    guiMgr->textInfo->show();
}

// Reads a reply and hands it to its handler.
template <class Reply>
void handleReply(GuildMgr* mgr, void (GuildMgr::*process)(Reply*), const char* payload, int length, int) {
    Reply reply(payload, length);
    // A reply that does not read completely is dropped here, before any state changes.
    if (readReply(reply, ReplyBody::whole)) (mgr->*process)(&reply);
}

// Gives a borrowed pointer or null. The map still owns the record, so the pointer is good only
// until that entry is erased or replaced.
template <class Record>
Record* find(const std::map<int, std::unique_ptr<Record>>& records, int key) {
    auto it = records.find(key);
    return it == records.end() ? nullptr : it->second.get();
}

GUITableGuild* window() {
    return guiMgr ? guiMgr->tableGuild : nullptr;
}
GUITableChat* chatPanel() {
    return guiMgr ? guiMgr->tableChat : nullptr;
}
GUIMain* hud() {
    return guiMgr ? guiMgr->mainHud : nullptr;
}

GUIInfoItemMiss* missDialog() {
    return guiMgr ? guiMgr->infoItemMiss : nullptr;
}

}  // namespace

// Created on first use. The constructor registers the instance for network replies, so none arrive
// before something has called this.
GuildMgr* GuildMgr::share() {
    if (!instance) {
        instance = new GuildMgr();
        instance->autoDestroy();
    }
    return instance;
}

GuildMgr::GuildMgr() {
    // The time of the last departure comes from local storage, so the waiting time after leaving a
    // guild goes on across a restart.
    timeLeaveGuild = DataUtility::sharedUserDefault()->getIntegerForKey(kLeaveTimeKey, 0);
    actionConfirm = kConfirmHouse;
    if (game && game->clientListener) game->clientListener->addClientListener(this);
    initListShopVisible();
}

void GuildMgr::destroy() {
    delete instance;
    instance = nullptr;
}

GuildMgr::~GuildMgr() {
    // Undoes the registration of the constructor; the listener list would otherwise keep a dead
    // pointer.
    if (game && game->clientListener) game->clientListener->removeClientListener(this);
    // The dialog is shared, so its listener is cleared only if it is still this object; another
    // owner's listener stays.
    if (GUIInfoItemMiss* dialog = missDialog(); dialog && dialog->getListener() == this)
        dialog->setEventMissItemListener(nullptr);
    clear();
}

// --- Model ---

void GuildMgr::clearAllGuilds() {
    allGuildList.clear();
}

void GuildMgr::clearSearch() {
    guildSearchList.clear();
}

void GuildMgr::clearMembers() {
    memberListGuild.clear();
}

// Empties the loaded lists but keeps the own guild's id, name and logo, which reset() handles. The
// visible slots are nulled first because they point into the shop maps emptied below.
void GuildMgr::clear() {
    for (auto& entry : listShopVisible) entry.second = nullptr;
    clearSearch();
    clearAllGuilds();
    requireJoinList.clear();
    shopGuildList.clear();
    shopUserList.clear();
    clearMembers();
}

// Forgets the own guild's identity. The lists stay, so callers that drop the guild for good also
// call clear().
void GuildMgr::reset() {
    idGuildOwner = -1;
    nameGuildOwner.clear();
    logoGuildOwner = -1;
    levelRequireGuildOwner = 0;
    numItemSellOwner = 0;
}

void GuildMgr::clean() {
    clear();
    reset();
    // Held refunds and their ruby flags are dropped together, since answerPaid needs both for one
    // reply. With requests emptied, late answers to earlier questions are dropped too.
    refunds.clear();
    paidWithRuby.clear();
    requests.clear();
    unlockBoughtWithRuby = false;
    isWaitingServer = false;
    numItemSellOwner = 0;
    isSearchGuild = false;
}

// The blocking form of sendGetData: actions that test isWaitingServer are refused until an answer
// arrives.
void GuildMgr::doGetData() {
    isWaitingServer = true;
    sendGetData();
}

// builtSince holds the whole state: negative is locked, 0 is open, and a positive value is the
// time building began. With a build time of 100 and a start at 1000, the house is still building
// at 1100 and built from 1101 on, as the comparison is strict.
int GuildMgr::getStateGuild() const {
    if (builtSince < 0) return kLocked;
    if (builtSince == 0) return kOpen;
    if (builtSince + GuildConfig::share()->getTimeUnlock() < GameClock::now()) return kBuilt;
    return kBuilding;
}

int GuildMgr::getTimeRemainWait() const {
    // Ten seconds after leaving, kLeaveWaitSeconds - 10 remain. The result falls to 0 and below
    // once the wait is over, and openGui lets the player in below 1.
    return sat::toInt(timeLeaveGuild - GameClock::now() + kLeaveWaitSeconds);
}

ItemObjectGuild* GuildMgr::getObjectGuild(int id) const {
    return find(allGuildList, id);
}

const GuildMgr::MemberMap* GuildMgr::getMemberListGuild(int id) const {
    auto it = memberListGuild.find(id);
    return it == memberListGuild.end() ? nullptr : &it->second;
}

// The changeable counterpart of getMemberListGuild for the own guild; null until that guild's list
// has arrived, and replies about members then do nothing to it.
GuildMgr::MemberMap* GuildMgr::ownMembers() {
    auto it = memberListGuild.find(idGuildOwner);
    return it == memberListGuild.end() ? nullptr : &it->second;
}

ItemMemberGuild* GuildMgr::getItemMem(int guildId, int uId) const {
    const MemberMap* members = getMemberListGuild(guildId);
    return members ? find(*members, uId) : nullptr;
}

int GuildMgr::getRoleOwner() const {
    ItemMemberGuild* own = getItemMem(idGuildOwner, myId());
    // While the member list is not loaded the player counts as a plain member, so leader actions
    // are refused rather than allowed by mistake.
    return own ? own->role : ItemMemberGuild::kMember;
}

ItemShopGuild* GuildMgr::getItemShopGuild(int slot) const {
    return find(shopGuildList, slot);
}

int GuildMgr::maxMemberGuildOwner() const {
    // The own guild is taken as level 1, the same level that setOwnGuildRecord writes.
    return GuildConfig::share()->getMaxMemByLevel(1);
}

// Counts the loaded members, so it is 0 before the list arrives, whatever count the guild's record
// holds.
int GuildMgr::getNumMemGuildOwner() const {
    const MemberMap* members = getMemberListGuild(idGuildOwner);
    return members ? static_cast<int>(members->size()) : 0;
}

// The server's member count may stand at either end of the int range.
void GuildMgr::countMember(int delta) {
    if (ItemObjectGuild* own = getObjectGuild(idGuildOwner)) sat::addTo(own->numMember, delta);
}

// Rebuilds the own guild's entry from the owner fields, so those must be up to date before the
// call. An earlier entry is destroyed, and with it any pointer obtained from getObjectGuild.
void GuildMgr::setOwnGuildRecord(int numMember) {
    auto record = std::make_unique<ItemObjectGuild>();
    record->idGuild = idGuildOwner;
    record->idLogo = logoGuildOwner;
    record->level = 1;
    record->levelRequire = levelRequireGuildOwner;
    record->setNameGuild(nameGuildOwner);
    record->numMember = numMember;
    allGuildList[idGuildOwner] = std::move(record);
}

void GuildMgr::removeOffersOf(int sellerId) {
    for (auto it = shopGuildList.begin(); it != shopGuildList.end();) {
        if (it->second->uIdSeller == sellerId) {
            // The visible slots are cleared while the offer still exists; after the erase they
            // would dangle. Callers follow up with putDataToItemShopVisible to fill the slots
            // again.
            for (auto& shown : listShopVisible)
                if (shown.second == it->second.get()) shown.second = nullptr;
            it = shopGuildList.erase(it);
        } else {
            ++it;
        }
    }
}

// --- Screens ---

bool GuildMgr::windowVisible() const {
    GUITableGuild* w = window();
    return w && w->isVisible();
}

void GuildMgr::refreshWindow() {
    if (GUITableGuild* w = window()) w->refresh();
}

void GuildMgr::refreshWindowIfVisible() {
    if (windowVisible()) refreshWindow();
}

void GuildMgr::showWindow() {
    if (GUITableGuild* w = window()) w->show();
}

void GuildMgr::hideWindow() {
    if (GUITableGuild* w = window(); w && w->isVisible()) w->hide();
}

void GuildMgr::redrawSlot(ItemShopGuild* record) {
    if (GUITableGuild* w = window(); w && record) w->refreshItemSell(record);
}

// Without a window this is the default point, so effects still get a position.
Point GuildMgr::slotPosition(int slot) const {
    GUITableGuild* w = window();
    return w ? w->getPosSlotCellShop(slot) : Point();
}

// Null when there is no world, no house or a model of another type; callers test it and go on
// without redrawing.
GuildHouseModel* GuildMgr::house() const {
    GameWorld* world = game ? game->world : nullptr;
    return world ? dynamic_cast<GuildHouseModel*>(world->getModelByType(ModelKind::GuildHouse, kHouseId))
                 : nullptr;
}

// --- Sends ---

void GuildMgr::sendGetAllGuild() {
    sendPacket<SendGetAllGuild>();
    // Books the question. onListenerNetwork accepts an answer to such a command only if a booking
    // is there, so a new send method for one of those commands must book as well.
    requests.sent(cmd::kGetAllGuild);
}
void GuildMgr::sendGetGuild(int id) {
    sendPacket<SendGetGuild>(id);
    requests.sent(cmd::kGetGuild);
}
// Not booked in requests: a founding is matched to its reply by the hold that doCreateGuild makes
// through holdPaid.
void GuildMgr::sendCreateGuild(const std::string& name, int levelRequire, int logo, bool withRuby) {
    sendPacket<SendCreateGuild>(name, logo, levelRequire, withRuby);
}
void GuildMgr::sendJoinGuild(int id) {
    sendPacket<SendJoinGuild>(id);
}
void GuildMgr::sendLeaveGuild() {
    sendPacket<SendLeaveGuild>(idGuildOwner);
    // The server uses the same command for the departure of others, so the booking is checked in
    // processLeaveGuild, and there only for the player's own.
    requests.sent(cmd::kLeaveGuild);
}
void GuildMgr::sendUnlockGuild(bool withRuby) {
    sendPacket<SendUnlockGuild>(withRuby);
    requests.sent(cmd::kUnlockGuild);
}
void GuildMgr::sendGetData() {
    sendPacket<SendGetDataGuild>();
    requests.sent(cmd::kGetDataGuild);
}
void GuildMgr::sendGetListJoin() {
    sendPacket<SendGetListMemberRequire>(idGuildOwner);
    requests.sent(cmd::kGetListMemberRequire);
}
void GuildMgr::sendFinishUnlockGuild() {
    sendPacket<SendFinishUnlockGuild>();
    requests.sent(cmd::kFinishUnlockGuild);
}
void GuildMgr::sendQuickFinishUnlockGuild() {
    sendPacket<SendQuickFinishUnlockGuild>();
    requests.sent(cmd::kQuickFinishUnlockGuild);
}
void GuildMgr::sendGetDataShopGuild() {
    sendPacket<SendGetShopGuild>(idGuildOwner);
    requests.sent(cmd::kGetShopGuild);
}
void GuildMgr::sendSellItem(int count, const std::string& itemId, int price, int slot) {
    sendPacket<SendSellItemGuild>(itemId, count, price, idGuildOwner, slot);
}
void GuildMgr::sendBuyItem(int slot, bool withRuby, int price) {
    sendPacket<SendBuyItemGuild>(idGuildOwner, slot, withRuby, price);
}
void GuildMgr::sendKickMem(int uId) {
    sendPacket<SendKickMemGuild>(idGuildOwner, uId);
}
void GuildMgr::sendGetDataShopUser() {
    sendPacket<SendGetDataShopUser>();
    requests.sent(cmd::kGetDataShopUser);
}
// Accepting and rejecting use one packet and differ only in the last flag.
void GuildMgr::sendAcceptJoin(int uId) {
    sendPacket<SendResponseJoinGuild>(idGuildOwner, uId, true);
}
void GuildMgr::sendRejectJoin(int uId) {
    sendPacket<SendResponseJoinGuild>(idGuildOwner, uId, false);
}

// --- Dispatch ---

namespace {
// The commands here are the same as the cases of the switch in onListenerNetwork; a new command
// has to be added in both places.
const ListenedCommands& kListened = ListenedCommands::declare("GuildMgr", ReplySocket::game,
                                                              {cmd::kGetAllGuild,
                                                               cmd::kSearchGuild,
                                                               cmd::kGetGuild,
                                                               cmd::kCreateGuild,
                                                               cmd::kEditInfoGuild,
                                                               cmd::kBuyItemGuild,
                                                               cmd::kJoinGuild,
                                                               cmd::kNotifyGuild,
                                                               cmd::kLeaveGuild,
                                                               cmd::kUnlockGuild,
                                                               cmd::kGetDataGuild,
                                                               cmd::kGetListMemberRequire,
                                                               cmd::kFinishUnlockGuild,
                                                               cmd::kQuickFinishUnlockGuild,
                                                               cmd::kGetShopGuild,
                                                               cmd::kSellItemGuild,
                                                               cmd::kKickMemGuild,
                                                               cmd::kGetMoneyShopGuild,
                                                               cmd::kGetDataShopUser,
                                                               cmd::kResponseJoinGuild,
                                                               cmd::kNotifySellItemGuild,
                                                               cmd::kNotifyBuyItemGuild});
}  // namespace

const ListenedCommands& GuildMgr::listenedCommands() const {
    return kListened;
}

bool GuildMgr::onListenerNetwork(int command, const char* payload, int length) {
    // Lists, the house's steps and the shop's gold are taken only as answers to requests of this
    // guild's; one to none would show, build or pay what nobody asked for, and ends no wait.
    static const int kAnswersOnly[] = {
        cmd::kGetAllGuild,  cmd::kSearchGuild,          cmd::kGetGuild,          cmd::kUnlockGuild,
        cmd::kGetDataGuild, cmd::kGetListMemberRequire, cmd::kFinishUnlockGuild, cmd::kQuickFinishUnlockGuild,
        cmd::kGetShopGuild, cmd::kGetMoneyShopGuild,    cmd::kGetDataShopUser};
    // The table is searched first, so answered() is asked only about the commands in it and leaves
    // the booking of kLeaveGuild for processLeaveGuild to take.
    if (std::find(std::begin(kAnswersOnly), std::end(kAnswersOnly), command) != std::end(kAnswersOnly) &&
        !requests.answered(command))
        return true;
    bool handled = true;
    switch (command) {
        case cmd::kGetAllGuild: {
            ReceiveGetAllGuild reply(payload, length);
            if (!readReply(reply, ReplyBody::whole)) break;
            if (isSearchGuild) {
                isSearchGuild = false;
                processSearchGuild(&reply);
            } else {
                processGetAllGuild(&reply);
            }
            break;
        }
        case cmd::kSearchGuild:
            handleReply(this, &GuildMgr::processSearchGuild, payload, length, command);
            break;
        case cmd::kGetGuild:
            handleReply(this, &GuildMgr::processGetGuild, payload, length, command);
            break;
        // These three took gold at the request, so they pass through answerPaid, which settles the
        // hold before any handler runs.
        case cmd::kCreateGuild:
        case cmd::kEditInfoGuild:
        case cmd::kBuyItemGuild:
            answerPaid(command, payload, length);
            break;
        case cmd::kJoinGuild:
            handleReply(this, &GuildMgr::processJoinGuild, payload, length, command);
            break;
        case cmd::kNotifyGuild:
            handleReply(this, &GuildMgr::processNotifyGuild, payload, length, command);
            return true;
        case cmd::kLeaveGuild:
            handleReply(this, &GuildMgr::processLeaveGuild, payload, length, command);
            break;
        case cmd::kUnlockGuild:
            // The error is read straight from the payload, because a success brings no further
            // data that the handler needs.
            if (RefundBook::errorOf(payload, length) != 0)
                processHouseRefused(command, RefundBook::errorOf(payload, length));
            else
                processUnlockGuild();
            break;
        case cmd::kGetDataGuild:
            handleReply(this, &GuildMgr::processGetData, payload, length, command);
            break;
        case cmd::kGetListMemberRequire:
            handleReply(this, &GuildMgr::processGetListJoin, payload, length, command);
            break;
        case cmd::kFinishUnlockGuild:
        // Both ways of finishing the house share one refusal path; only success differs, since one
        // opens the house and the other just ends the building time.
        case cmd::kQuickFinishUnlockGuild:
            if (RefundBook::errorOf(payload, length) != 0)
                processHouseRefused(command, RefundBook::errorOf(payload, length));
            else if (command == cmd::kFinishUnlockGuild)
                processFinishUnlock();
            else
                processQuickFinishUnlock();
            break;
        case cmd::kGetShopGuild:
            handleReply(this, &GuildMgr::processGetDataShop, payload, length, command);
            break;
        case cmd::kSellItemGuild: {
            // A refusal may come as its header alone: what it gives back is known here.
            ReceiveSellItemGuild reply(payload, length);
            if (readReply(reply, ReplyBody::wholeOrRefused)) processSellShop(&reply);
            break;
        }
        case cmd::kKickMemGuild:
            handleReply(this, &GuildMgr::processKickMemGuild, payload, length, command);
            break;
        case cmd::kGetMoneyShopGuild:
            handleReply(this, &GuildMgr::processReceiveGetMoneyShop, payload, length, command);
            break;
        case cmd::kGetDataShopUser:
            handleReply(this, &GuildMgr::processGetDataShopUser, payload, length, command);
            break;
        case cmd::kResponseJoinGuild:
            handleReply(this, &GuildMgr::processReponseJoinGuild, payload, length, command);
            break;
        case cmd::kNotifySellItemGuild:
            handleReply(this, &GuildMgr::processNotifySellShop, payload, length, command);
            return true;
        case cmd::kNotifyBuyItemGuild:
            handleReply(this, &GuildMgr::processNotifyBuyShop, payload, length, command);
            return true;
        default:
            // An unknown command leaves the wait flag alone and is reported as not handled.
            handled = false;
            break;
    }
    // A push leaves the wait for an answer as it was (above); an answer ends it.
    if (handled) isWaitingServer = false;
    return handled;
}

// Records what a request took, together with how it was paid. Both queues must grow in step, one
// entry per request, because answerPaid takes one from each for a reply. Call it once for each
// paid request that is sent.
void GuildMgr::holdPaid(int command, int gold, bool withRuby) {
    refunds.hold(command, "gold", gold);
    paidWithRuby[command].push_back(withRuby);
}

// Settles a paid request. Replies are matched in sending order: if two purchases are under way,
// the first with gold and the second with rubies, the first reply takes the flag false and the
// second takes true.
void GuildMgr::answerPaid(int command, const char* payload, int length) {
    auto flags = paidWithRuby.find(command);
    // A reply without a matching hold is dropped before its error code is read, so it can neither
    // give gold back nor found a guild.
    if (!refunds.isHolding(command) || flags == paidWithRuby.end() || flags->second.empty()) {
        eng::log("guild reply %d answers no request, dropped", command);
        return;
    }
    const bool withRuby = flags->second.front();
    flags->second.pop_front();
    if (const int error = RefundBook::errorOf(payload, length)) {
        refunds.settle(command, error);
        // The hold names gold even when rubies were used, so settling it does not cover the
        // rubies; the balances are asked for as well.
        if (withRuby) askBalances();
        processPaidRefused(command, error);
        return;
    }
    // A success took what it took; one cut short is dropped with it.
    refunds.settle(command, 0);
    // A successful purchase needs no handler here: the goods arrive with the sale notice, in
    // processNotifyBuyShop.
    if (command == cmd::kCreateGuild) {
        handleReply(this, &GuildMgr::processCreateGuild, payload, length, command);
    } else if (command == cmd::kEditInfoGuild) {
        handleReply(this, &GuildMgr::processEditInfoGuild, payload, length, command);
    }
}

void GuildMgr::processPaidRefused(int command, int error) {
    eng::log("guild: reply %d refused (error %d)", command, error);
    if (command == cmd::kCreateGuild) {
        // The guild recorded at the request is forgotten: the record is what it was before.
        idGuildOwner = ownBeforeFounding.id;
        nameGuildOwner = ownBeforeFounding.name;
        logoGuildOwner = ownBeforeFounding.logo;
        levelRequireGuildOwner = ownBeforeFounding.levelRequire;
        // Runs after the old id is restored, so the window's refresh chooses the home panel by the
        // state before the founding.
        if (GUITableGuild* w = window()) w->setVisibleTabListAllGuil(true);
        floatText(localized(kRefusedText));
    } else if (command == cmd::kEditInfoGuild) {
        floatText(localized(kRefusedText));
    } else if (command == cmd::kBuyItemGuild) {
        if (error == kErrorOfferExpired)
            floatText(localized("text_error_exprire_order_guild"));
        else if (error == kErrorBoughtByOther)
            floatText(localized("text_error_buy_other_guild"));
        else
            floatText(localized(kRefusedText));
        // A refused purchase suggests that the shop shown is out of date. This one request reloads
        // both parts, as its reply goes on to ask for the guild's offers.
        sendGetDataShopUser();
    }
}

// --- Data-loading replies ---

void GuildMgr::processGetData(ReceiveGetDataGuild* reply) {
    // Start of the loading chain: the old lists go, the owner fields are set from the reply, and
    // an open house then asks for either the own guild or the list of all guilds.
    clear();
    idGuildOwner = reply->guildId;
    builtSince = reply->builtSince;
    nameGuildOwner = guildnames::name(reply->name);
    levelRequireGuildOwner = reply->levelRequire;
    logoGuildOwner = reply->logo;
    // The chat button is hidden first and comes back only if the house is open, so a locked or
    // unfinished house leaves no button.
    if (GUIMain* main = hud()) main->setVisibleBtnChat(false);
    if (getStateGuild() == kOpen) {
        if (hadInGuild()) {
            // The reply leads to processGetGuild, which goes on to the shop and the chat.
            sendGetGuild(idGuildOwner);
        } else {
            sendGetAllGuild();
            nameGuildOwner.clear();
        }
        if (GUIMain* main = hud()) main->setVisibleBtnChat(true);
    }
    if (GuildHouseModel* model = house()) {
        model->refresh();
        model->visibleArrowFirst();
        if (hadInGuild()) model->setImgLogo(ItemObjectGuild::getNameAvatar(logoGuildOwner));
    }
    if (!hadInGuild()) nameGuildOwner.clear();
    // Comes last because the panel reads the guild's id, name and logo set above.
    if (GUITableChat* panel = chatPanel()) panel->refresh();
}

// Takes over the member list of any guild, own or visited. For the own guild it also carries the
// loading chain on: join requests for a leader, then the shop, then the chat.
void GuildMgr::processGetGuild(ReceiveGuildData* reply) {
    memberListGuild.erase(reply->guildId);
    MemberMap members;
    for (std::unique_ptr<ItemMemberGuild>& member : reply->members) {
        const int uId = member->uId;
        // A member sent twice is kept once, the first entry winning, so the count below is the
        // number of different players.
        if (!members.count(uId)) members[uId] = std::move(member);
    }
    const int count = static_cast<int>(members.size());
    memberListGuild[reply->guildId] = std::move(members);
    // Only the own guild's list refreshes the own guild: another guild's list opened in the window
    // must not overwrite the own guild's member count nor restart the chat.
    if (hadInGuild() && reply->guildId == idGuildOwner) {
        setOwnGuildRecord(count);
        ItemMemberGuild* own = getItemMem(idGuildOwner, myId());
        // Only the leader can answer join requests, so only the leader asks for them.
        if (own && own->role == ItemMemberGuild::kLeader) sendGetListJoin();
        sendGetDataShopUser();
        ChatMgr::share()->initChat(0);
    }
    if (isVisitGuild)
        if (GUITableGuild* w = window()) w->visibleTabMemberGuild(reply->guildId);
}

void GuildMgr::processGetAllGuild(ReceiveGetAllGuild* reply) {
    for (std::unique_ptr<ItemObjectGuild>& guild : reply->guilds) {
        const int id = guild->idGuild;
        // Entries with the same id are replaced and the rest stay, so the list grows over several
        // replies until clearAllGuilds.
        allGuildList[id] = std::move(guild);
    }
    refreshWindowIfVisible();
}

void GuildMgr::processSearchGuild(ReceiveGetAllGuild* reply) {
    clearSearch();
    for (std::unique_ptr<ItemObjectGuild>& guild : reply->guilds) {
        // Found guilds also go into the full list, because doRequestJoinGuild looks a guild up
        // there. A known record is updated in place, which keeps pointers to it good; a new one is
        // copied, as the reply's own object moves into the search list.
        if (ItemObjectGuild* known = getObjectGuild(guild->idGuild))
            known->refresh(*guild);
        else
            allGuildList[guild->idGuild] = std::make_unique<ItemObjectGuild>(*guild);
        guildSearchList.push_back(std::move(guild));
    }
    refreshWindowIfVisible();
}

void GuildMgr::processGetListJoin(ReceiveGetMemberJoinGuild* reply) {
    // The reply is the whole list, so requests answered or withdrawn elsewhere vanish here. If a
    // player appears twice, the later entry stays.
    requireJoinList.clear();
    for (std::unique_ptr<ItemRequireMember>& request : reply->requests) {
        const int uId = request->uId;
        requireJoinList[uId] = std::move(request);
    }
}

// --- Per-second expiry ---

void GuildMgr::updateTime(float) {
    // Expiry is worked out only while the window is visible; old entries wait until the player
    // opens it.
    if (!windowVisible()) return;
    bool offersGone = false;
    for (auto it = shopGuildList.begin(); it != shopGuildList.end();) {
        // Erasing returns the next iterator, so the loop steps forward by hand only for offers
        // that stay.
        ItemShopGuild* offer = it->second.get();
        if (!offer->isExprired()) {
            ++it;
            continue;
        }
        // isSold marks an offer that is still up for sale, as doActionShopByIndex shows by buying
        // it. An own offer that runs out this way frees one of the player's selling places and is
        // announced in the chat.
        if (offer->isSold() && offer->isOwner()) {
            numItemSellOwner = std::max(0, numItemSellOwner - 1);
            ChatMgr::share()->pushNotifyExprireProductSell(offer->itemId);
        }
        // Cleared before the erase, while the pointer can still be compared with a living offer.
        for (auto& shown : listShopVisible)
            if (shown.second == offer) shown.second = nullptr;
        it = shopGuildList.erase(it);
        offersGone = true;
    }
    if (offersGone) {
        // The slots are filled again before the redraw, so an own record hidden behind nothing
        // else keeps its place and emptied slots read as free.
        putDataToItemShopVisible();
        refreshWindow();
    }
    bool requestsGone = false;
    for (auto it = requireJoinList.begin(); it != requireJoinList.end();) {
        if (it->second->isExprired()) {
            it = requireJoinList.erase(it);
            requestsGone = true;
        } else {
            ++it;
        }
    }
    if (requestsGone) {
        putDataToItemShopVisible();
        refreshWindow();
    }
}

// --- Dialog answers ---

void GuildMgr::onDoMissItemListener(std::map<std::string, int>) {
    // The answer to pay with rubies. actionConfirm was set when the dialog was opened and says
    // which action is waiting; each one is now carried out with withRuby true.
    switch (actionConfirm) {
        case kConfirmBuy:
            // The offer is looked up again by its slot, since it may have expired or been sold
            // while the dialog was open; then nothing is bought. Resetting the slot to -1 keeps a
            // later answer from buying again.
            if (ItemShopGuild* offer = getItemShopGuild(buyingSlot)) doBuyItem(offer, true);
            buyingSlot = -1;
            break;
        case kConfirmEdit:
            doEditGuild(editLevelRequire, editLogo, editName, true);
            break;
        default:
            // The house's state tells the two uses of this dialog apart: locked means unlocking,
            // open means founding. The founding takes its name, level and logo from the owner
            // fields, where doReadyCreateGuild put them.
            if (getStateGuild() == kLocked)
                doUnlockGuild(true);
            else if (getStateGuild() == kOpen)
                doCreateGuild(nameGuildOwner, levelRequireGuildOwner, logoGuildOwner, true);
            break;
    }
}

// The plain confirmation, without rubies. Removing a member and leaving are carried out here, and
// the default branch mirrors the ruby answer with withRuby false.
void GuildMgr::onDoLassItemListener(std::map<std::string, int>) {
    switch (actionConfirm) {
        case 0:
        case 1:
        case 2:
        case 3:
            break;
        case kConfirmKick:
            doKickMem();
            break;
        case kConfirmLeave:
            doLeaveGuildOwner();
            break;
        default:
            if (getStateGuild() == kLocked)
                doUnlockGuild(false);
            else if (getStateGuild() == kOpen)
                doCreateGuild(nameGuildOwner, levelRequireGuildOwner, logoGuildOwner, false);
            break;
    }
}

// --- Guild list, search and visits ---

void GuildMgr::doSearchGuild(const std::string& text) {
    // One search at a time: a second one is ignored until the server has answered.
    if (isWaitingServer) return;
    isWaitingServer = true;
    sendPacket<SendSearchGuild>(text);
    requests.sent(cmd::kSearchGuild);
    isSearchGuild = true;
}

// A member list already loaded is shown at once. Otherwise it is requested, and processGetGuild
// shows it on arrival because isVisitGuild is set.
void GuildMgr::doVisiGuild(int id) {
    isVisitGuild = true;
    if (getMemberListGuild(id)) {
        if (GUITableGuild* w = window()) w->visibleTabMemberGuild(id);
    } else {
        sendGetGuild(id);
    }
}

void GuildMgr::doVisitMem(const ItemMemberGuild* member) {
    if (member && friendMgr) friendMgr->visitFriendFromId(member->uId);
}

// --- Founding and editing ---

void GuildMgr::doReadyCreateGuild(const std::string& name, int levelRequire, int logo) {
    if (isWaitingServer) return;
    // The old values are saved before they are overwritten; processPaidRefused puts them back if
    // the server refuses the founding.
    ownBeforeFounding = {idGuildOwner, nameGuildOwner, logoGuildOwner, levelRequireGuildOwner};
    nameGuildOwner = name;
    levelRequireGuildOwner = levelRequire;
    logoGuildOwner = logo;
    const int price = GuildConfig::share()->getPriceCreateGuild();
    if (myGold() < price) {
        // Leads the dialog's answer to the default branch, where an open house means doCreateGuild
        // with rubies.
        actionConfirm = kConfirmHouse;
        if (GUIInfoItemMiss* dialog = missDialog()) {
            dialog->initWithItem("gold", price);
            dialog->setTextDetail(localized("text_not_enought_money_create_guild"));
            dialog->setEventMissItemListener(this);
        }
        return;
    }
    doCreateGuild(name, levelRequire, logo, false);
}

// Sends the founding and takes the price at once. With a price of 100, local gold drops by 100 and
// a hold of 100 is made; a refusal gives it back, a success closes the hold.
void GuildMgr::doCreateGuild(const std::string& name, int levelRequire, int logo, bool withRuby) {
    if (isWaitingServer) return;
    sendCreateGuild(name, levelRequire, logo, withRuby);
    nameGuildOwner = name;
    levelRequireGuildOwner = levelRequire;
    logoGuildOwner = logo;
    isWaitingServer = true;
    const int price = GuildConfig::share()->getPriceCreateGuild();
    if (dataMgr) dataMgr->addGold(-price);
    holdPaid(cmd::kCreateGuild, price, withRuby);
    if (GUITableGuild* w = window()) {
        w->addEffSubGoldCreate(price);
        // Brings the form back to the guild list before the window closes, so it does not reopen
        // on a form already sent.
        w->setVisibleTableCreate(false);
    }
    hideWindow();
}

void GuildMgr::processCreateGuild(ReceiveCreateGuild* reply) {
    idGuildOwner = reply->guildId;
    floatText(localized("text_info_sucess_create_guild"));
    // The reply brings just the new guild's id, so the founder is entered locally as its leader.
    // Without this entry getRoleOwner would answer plain member and block the leader's actions. A
    // list that is already there is kept.
    if (!memberListGuild.count(idGuildOwner) && me()) {
        auto leader = std::make_unique<ItemMemberGuild>();
        leader->uId = myId();
        leader->setNameUser(me()->getFarmName());
        leader->role = ItemMemberGuild::kLeader;
        leader->level = myLevel();
        leader->avatar = me()->getAvatar();
        const int uId = leader->uId;
        memberListGuild[idGuildOwner][uId] = std::move(leader);
    }
    if (hadInGuild()) {
        // Lines of an earlier chat go before the new guild's chat starts. The record then counts
        // one member, the founder.
        ChatMgr::share()->clearChatMsg();
        setOwnGuildRecord(1);
        putDataToItemShopVisible();
        ChatMgr::share()->initChat(2.0f);
        if (GUITableChat* panel = chatPanel()) panel->refresh();
    }
    if (GUITableGuild* w = window()) {
        // The window's refresh at the end of this call sees that the player is now in a guild and
        // shows the members.
        w->setVisibleTabListAllGuil(true);
        if (!w->isVisible()) w->show();
    }
    if (GuildHouseModel* model = house()) {
        model->refresh();
        model->setImgLogo(ItemObjectGuild::getNameAvatar(logoGuildOwner));
    }
}

void GuildMgr::doReadyEditGuild(int levelRequire, int logo, const std::string& name) {
    if (isWaitingServer || name.empty()) return;
    // An edit that changes nothing is turned away before any price is asked.
    if (levelRequire == levelRequireGuildOwner && logo == logoGuildOwner && name == nameGuildOwner) {
        floatText(localized("text_warning_not_change_info_guild"));
        return;
    }
    // The values are kept for the dialog's answer, and doEditGuild also reads them as the sign
    // that an edit is pending. They must therefore be set on the direct path too.
    editLevelRequire = levelRequire;
    editLogo = logo;
    editName = name;
    if (myGold() < GuildConfig::share()->getPriceEditInfo()) {
        if (GUIInfoItemMiss* dialog = missDialog()) {
            dialog->initWithItem("gold", GuildConfig::share()->getPriceEditInfo());
            dialog->setTextDetail(localized("text_not_enough_gold_edit_info_guild"));
            dialog->setEventMissItemListener(this);
        }
        actionConfirm = kConfirmEdit;
        return;
    }
    doEditGuild(levelRequire, logo, name, false);
}

void GuildMgr::doEditGuild(int levelRequire, int logo, const std::string& name, bool withRuby) {
    if (isWaitingServer) return;
    // The stored edit works only once: it is cleared after sending, so a repeated answer of the
    // dialog stops here and takes no second price.
    if (editLevelRequire == 0 || editLogo == 0 || editName.empty()) return;
    // Checked here as well as on the server's side of the exchange, so that a plain member pays
    // nothing for an edit.
    if (getRoleOwner() != ItemMemberGuild::kLeader) return;
    const int price = GuildConfig::share()->getPriceEditInfo();
    if (dataMgr) dataMgr->addGold(-price);
    holdPaid(cmd::kEditInfoGuild, price, withRuby);
    isWaitingServer = true;
    sendPacket<SendEditInfoGuild>(idGuildOwner, levelRequire, logo, withRuby, name);
    // Clearing has to follow the send: on the dialog path the parameter name is a reference to
    // editName itself, and an earlier clear would send an empty name.
    editLevelRequire = 0;
    editLogo = 0;
    editName.clear();
}

void GuildMgr::processEditInfoGuild(ResponseEditInfoGuild* reply) {
    floatText(localized("text_edit_info_guild_success"));
    // The values of the reply are used rather than those that were sent, so the display follows
    // what the server accepted.
    levelRequireGuildOwner = reply->levelRequire;
    logoGuildOwner = reply->logo;
    nameGuildOwner = guildnames::name(reply->name);
    if (ItemObjectGuild* own = getObjectGuild(idGuildOwner)) {
        own->levelRequire = reply->levelRequire;
        own->idLogo = reply->logo;
        own->setNameGuild(reply->name);
    }
    refreshWindowIfVisible();
    if (GUITableChat* panel = chatPanel()) {
        panel->setImageLogo();
        panel->setNameGuild(nameGuildOwner);
    }
    if (GuildHouseModel* model = house()) {
        model->refresh();
        model->visibleArrowFirst();
        if (hadInGuild()) model->setImgLogo(ItemObjectGuild::getNameAvatar(logoGuildOwner));
    }
    // This is just the display of the cost; the gold was already taken in doEditGuild.
    if (effMgr)
        effMgr->addEffUseItem(VisibleRect::center(), "gold", -GuildConfig::share()->getPriceEditInfo(), 0, 3);
}

// --- Joining, leaving and removing ---

void GuildMgr::doRequestJoinGuild(int guildId) {
    ItemObjectGuild* guild = getObjectGuild(guildId);
    if (!guild) return;
    // The full guild is tested before the level. With a limit of 30, a guild of 30 members is
    // full; with a required level of 10, level 9 is refused and level 10 may ask.
    if (guild->numMember >= GuildConfig::share()->getMaxMemByLevel(guild->level)) {
        floatText(localized("text_full_join_guild"));
    } else if (myLevel() < guild->levelRequire) {
        floatText(withValue("text_not_level_join_guild", std::to_string(guild->levelRequire)));
    } else {
        sendJoinGuild(guildId);
        hideWindow();
    }
}

void GuildMgr::processJoinGuild(ReceiveJoinGuild* reply) {
    // A player's request to join reaches the list of the leader only. A second request from the
    // same player is ignored, so the first one keeps its time.
    if (!hadInGuild()) return;
    ItemMemberGuild* own = getItemMem(idGuildOwner, myId());
    if (!own || own->role != ItemMemberGuild::kLeader || requireJoinList.count(reply->userId)) return;
    auto request = std::make_unique<ItemRequireMember>();
    request->uId = reply->userId;
    request->level = reply->level;
    request->avatar = reply->avatar;
    request->setNameUser(reply->name);
    request->timeRequest = static_cast<int>(GameClock::now());
    requireJoinList[reply->userId] = std::move(request);
    refreshWindowIfVisible();
}

// The request leaves the list as soon as the answer is sent. A player who was accepted appears
// among the members only when processReponseJoinGuild gets the server's confirmation.
void GuildMgr::doResponseJoin(bool accept, int uId) {
    ItemMemberGuild* own = getItemMem(idGuildOwner, myId());
    auto it = requireJoinList.find(uId);
    if (!own || own->role != ItemMemberGuild::kLeader || it == requireJoinList.end()) return;
    if (accept)
        sendAcceptJoin(uId);
    else
        sendRejectJoin(uId);
    requireJoinList.erase(it);
    refreshWindow();
}

void GuildMgr::processReponseJoinGuild(ReceiveResponsetJoinGuild* reply) {
    if (reply->getErrorCode() != 0) {
        floatText(localized(kRefusedText));
        return;
    }
    // The player was accepted somewhere: old chat lines are dropped and everything is loaded anew,
    // which also brings the new guild's id.
    if (reply->userId == myId()) {
        ChatMgr::share()->clearChatMsg();
        popup(withValue("text_info_accecpt_join_guild", guildnames::name(reply->guildName)));
        doGetData();
        hideWindow();
        return;
    }
    MemberMap* members = ownMembers();
    // Confirmations for another guild, before the member list is loaded, or for someone already in
    // it are ignored, so the member count is not raised twice.
    if (reply->guildId != idGuildOwner || !members || members->count(reply->userId)) return;
    auto member = std::make_unique<ItemMemberGuild>();
    member->avatar = reply->avatar;
    member->uId = reply->userId;
    member->level = reply->level;
    member->setNameUser(reply->name);
    member->role = ItemMemberGuild::kMember;
    // The name is copied out because the record is moved into the map on the next step and the
    // chat notice needs the name afterwards.
    const std::string name = member->getNameUser();
    (*members)[reply->userId] = std::move(member);
    countMember(1);
    refreshWindowIfVisible();
    ChatMgr::share()->pushNotifyMsgChat(withValue("text_notify_new_mem_guild", name));
}

// Chooses a message by error code first and by type second. Cases without a text leave message
// empty, and floatText then shows nothing.
void GuildMgr::processNotifyGuild(NotifyGuild* reply) {
    const int error = reply->getErrorCode();
    const int type = reply->type;
    std::string message;
    switch (error) {
        case 0:
            if (type == 0) {
                // A rejection is shown only while the player has no guild; one that comes after
                // another guild accepted them is of no use.
                if (!hadInGuild())
                    popup(withValue("text_not_accept_join_guild", guildnames::name(reply->text)));
            } else if (type == 9) {
                message = withValue("text_request_join_guild", guildnames::name(reply->text));
            }
            break;
        case 3:
            message = localized("text_error_not_exist_guild");
            // The guild list shown is out of date in this case, so it is requested again.
            sendGetAllGuild();
            break;
        case 10:
            if (type == 9) message = localized("text_warning_full_member_request_guild");
            break;
        case 63:
            message = localized("text_error_full_mem_guild");
            sendGetAllGuild();
            break;
        default:
            if (type == 2)
                message = localized("text_error_mem_had_in_guild");
            else
                doGetData();
            break;
    }
    floatText(message);
}

void GuildMgr::doReadyLeaveGuildOwner() {
    if (isWaitingServer || !hadInGuild()) return;
    GUIInfoItemMiss* dialog = missDialog();
    if (!dialog) return;
    // The dialog is shared with other uses, so earlier contents are removed before this text is
    // set.
    dialog->clean();
    dialog->setTextDetail(localized("text_confirm_leave_guild"));
    dialog->setPosTextDetailOnbg(0, 0);
    dialog->setEventMissItemListener(this);
    dialog->setInfoGuiWithType(true);
    dialog->show();
    // Routes the confirmation to doLeaveGuildOwner.
    actionConfirm = kConfirmLeave;
}

void GuildMgr::doLeaveGuildOwner() {
    isWaitingServer = true;
    actionConfirm = kConfirmHouse;
    // Starts the waiting time that getTimeRemainWait counts, and stores it at once so that a
    // restart does not end the wait.
    timeLeaveGuild = GameClock::now();
    DataUtility* store = DataUtility::sharedUserDefault();
    store->setIntegerForKey(kLeaveTimeKey, static_cast<int>(timeLeaveGuild));
    store->flush();
    // Must come before reset(), since the packet carries idGuildOwner and reset() turns that into
    // -1.
    sendLeaveGuild();
    reset();
    clear();
    if (GUITableGuild* w = window()) {
        if (w->isVisible()) w->hide();
        w->cleanTabCreate();
    }
    if (GuildHouseModel* model = house()) model->setVisibleLogo(false);
}

void GuildMgr::processLeaveGuild(ReceiveLeaveGuild* reply) {
    // The server tells every member of a departure; the player's own is only the answer to their
    // leaving.
    if (reply->userId == myId()) {
        // Without a booked departure this changes nothing, so a stray reply cannot empty the
        // lists.
        if (!requests.answered(cmd::kLeaveGuild)) return;
        clear();
        putDataToItemShopVisible();
        // Asks for the state after the departure; the local fields are filled again by
        // processGetData.
        sendGetData();
        ChatMgr::share()->doLeaveGuild();
        return;
    }
    MemberMap* members = ownMembers();
    if (!members) return;
    if (ItemMemberGuild* leader = find(*members, reply->leaderId)) {
        // The server names the leader after every departure; only a player who just became the
        // leader is told so.
        const bool promoted = leader->role != ItemMemberGuild::kLeader;
        leader->role = ItemMemberGuild::kLeader;
        if (promoted && reply->leaderId == myId()) popup(localized("text_info_role_boss_guild"));
    }
    auto leaver = members->find(reply->userId);
    if (leaver != members->end()) {
        // The notice reads the name from the record, so it has to be pushed before the erase.
        ChatMgr::share()->pushNotifyMsgChat(
            withValue("text_notify_mem_go_out_guild", leaver->second->getNameUser()));
        members->erase(leaver);
        countMember(-1);  // only one who was a member leaves the count
    }
    // Offers are removed by seller id and not by membership, so they go even if the player was
    // missing from the member list.
    removeOffersOf(reply->userId);
    putDataToItemShopVisible();
    refreshWindowIfVisible();
}

void GuildMgr::doReadyKickMem(const ItemMemberGuild* member) {
    // Only a leader can get as far as the dialog.
    if (!member || getRoleOwner() != ItemMemberGuild::kLeader) return;
    GUIInfoItemMiss* dialog = missDialog();
    if (!dialog) return;
    dialog->clean();
    dialog->setTextDetail(withValue("text_confirm_kick_out_mem_guild", member->getNameUser()));
    dialog->setPosTextDetailOnbg(0, 0);
    dialog->setEventMissItemListener(this);
    dialog->setInfoGuiWithType(true);
    dialog->show();
    actionConfirm = kConfirmKick;
    // The id is kept and not the pointer, because the member may be gone from the map by the time
    // the player confirms.
    kickingUserId = member->uId;
}

void GuildMgr::doKickMem() {
    // An id of 0 means that nobody is chosen; it is reset after sending, so one confirmation
    // removes one member.
    if (isWaitingServer || kickingUserId == 0) return;
    isWaitingServer = true;
    sendKickMem(kickingUserId);
    kickingUserId = 0;
}

void GuildMgr::processKickMemGuild(ReceiveKickMemGuild* reply) {
    if (reply->getErrorCode() != 0) {
        floatText(localized(kRefusedText));
        return;
    }
    // The player was removed by the leader. The steps match those after leaving, but no departure
    // time is stored, so there is no waiting time.
    if (reply->userId == myId()) {
        popup(localized("text_info_to_mem_kick_out_guild"));
        hideWindow();
        clear();
        putDataToItemShopVisible();
        sendGetData();
        ChatMgr::share()->doLeaveGuild();
        return;
    }
    MemberMap* members = ownMembers();
    if (!members) return;
    auto member = members->find(reply->userId);
    // The count drops only if the player was listed, so a repeated notice does not lower it again.
    if (member != members->end()) {
        ChatMgr::share()->pushNotifyMsgChat(
            withValue("text_notify_mem_kick_guild", member->second->getNameUser()));
        members->erase(member);
        countMember(-1);
    }
    removeOffersOf(reply->userId);
    putDataToItemShopVisible();
    refreshWindowIfVisible();
}

// --- Guild shop ---

namespace {
// Whether an offer of a reply is one the shop can hold: a slot of none or more (those past the shown
// ones stay unshown) and, for an offer that holds an item, a count of one or more and a price of none
// or more. One that is not is logged.
bool offerMakesSense(int command, int slot, const std::string& itemId, int num, int price) {
    // Only the lower end is checked. A slot beyond the shop's size is kept in the map and simply
    // not shown.
    if (slot < 0) {
        eng::log("guild shop: reply %d names slot %d, left out", command, slot);
        return false;
    }
    // An empty item id marks a record without goods, for which count and price do not matter.
    if (!itemId.empty() && (num < 1 || price < 0)) {
        eng::log("guild shop: reply %d offers %d of %s for %d gold, left out", command, num, itemId.c_str(),
                 price);
        return false;
    }
    return true;
}
}  // namespace

void GuildMgr::resetListShopVisible() {
    // Gives the shop its fixed keys, 0 to slots - 1, all empty. A size of 5 gives the slots 0 to
    // 4; a size of 0 or less gives none.
    listShopVisible.clear();
    const int slots = GuildConfig::share()->getSlotShopMaxGuild();
    for (int slot = 0; slot < slots; ++slot) listShopVisible[slot] = nullptr;
}

// Rebuilds the visible slots from the two owning maps, with the player's own records first. With 3
// slots, own records at 1 and guild offers at 1, 2 and 5, slot 0 is empty, 1 shows the own record,
// 2 the offer, and 5 is not shown.
void GuildMgr::putDataToItemShopVisible() {
    resetListShopVisible();
    for (auto& [slot, record] : shopUserList)
        if (listShopVisible.count(slot)) listShopVisible[slot] = record.get();
    for (auto& [slot, offer] : shopGuildList)
        if (listShopVisible.count(slot) && !shopUserList.count(slot)) listShopVisible[slot] = offer.get();
}

bool GuildMgr::checkMaxItemSell() const {
    return numItemSellOwner >= GuildConfig::share()->getSlotShopMaxUser();
}

// Loads the player's own shop records and starts the count of places in use. The guild's offers
// are requested at the end, and processGetDataShop adds the player's live offers to the count: 2
// records here and 1 offer there make 3.
void GuildMgr::processGetDataShopUser(ReceiveDataShopUserGuild* reply) {
    numItemSellOwner = 0;
    // The shop's slots let go of the own records about to be replaced.
    for (auto& shown : listShopVisible)
        if (find(shopUserList, shown.first) == shown.second) shown.second = nullptr;
    shopUserList.clear();
    for (const ItemShopGuild& record : reply->offers) {
        // The first record for a slot wins; later ones are skipped and not counted.
        if (shopUserList.count(record.slot)) continue;
        if (!offerMakesSense(cmd::kGetDataShopUser, record.slot, record.itemId, record.num, record.price))
            continue;
        auto own = std::make_unique<ItemShopGuild>(record);
        // The seller is filled in from the player's own data, which is what isOwner and the
        // display need for these records.
        own->uIdSeller = myId();
        if (me()) {
            own->setNameSeller(me()->getFarmName());
            own->avatarSeller = me()->getAvatar();
        }
        const int slot = own->slot;
        shopUserList[slot] = std::move(own);
        ++numItemSellOwner;
    }
    // Sent only now because the next reply adds to the count that was set to 0 above.
    sendGetDataShopGuild();
    if (guiMgr && guiMgr->orderTable) guiMgr->orderTable->refresh();
}

void GuildMgr::processGetDataShop(ReceiveGetDataShopGuild* reply) {
    // From here until putDataToItemShopVisible the visible slots may point at destroyed offers, so
    // nothing in between may read them or return early.
    shopGuildList.clear();
    for (const ItemShopGuild& offer : reply->offers) {
        // An offer whose time equals the current time is still taken; one second later it is left
        // out.
        if (offer.timeExpired < GameClock::now() || shopGuildList.count(offer.slot)) continue;
        if (!offerMakesSense(cmd::kGetShopGuild, offer.slot, offer.itemId, offer.num, offer.price)) continue;
        shopGuildList[offer.slot] = std::make_unique<ItemShopGuild>(offer);
        if (offer.uIdSeller == myId()) ++numItemSellOwner;
    }
    putDataToItemShopVisible();
    refreshWindowIfVisible();
}

// Decides what a press on a shop slot does. An empty slot opens the sale form, the player's own
// sold item pays out its gold, an offer of someone else starts a purchase, and an own offer that
// is still unsold does nothing.
void GuildMgr::doActionShopByIndex(int slot) {
    if (isWaitingServer) return;
    // Own records come before the guild's offers, in the same order in which the slots are
    // displayed.
    ItemShopGuild* record = find(shopUserList, slot);
    if (!record) record = find(shopGuildList, slot);
    auto openSale = [&](int at) {
        // The limit is tested before the form opens, so the player does not fill in a sale that
        // cannot be made.
        if (checkMaxItemSell()) {
            floatText(localized("text_max_num_sell_shop_guild"));
            return;
        }
        if (guiMgr && guiMgr->creatNewSale) guiMgr->creatNewSale->show(at, GUICreatNewSale::TYPE_GUILD_SHOP);
        hideWindow();
    };
    if (!record) {
        openSale(slot);
    } else if (record->isOwner()) {
        if (record->isBought()) doGetMoneyItem(record);
    } else if (record->isSold()) {
        doReadyBuyItem(record);
    } else if (!record->isBought()) {
        openSale(record->slot);
    }
}

// Puts the offer up locally before the server has answered. The items leave the inventory and are
// held, the count rises by one, and processSellShop undoes this if the sale is refused.
void GuildMgr::doPutItemToSell(const std::string& itemId, int num, int price, int slot) {
    auto owned = std::make_unique<ItemShopGuild>();
    ItemShopGuild* offer = owned.get();
    offer->slot = slot;
    offer->itemId = itemId;
    offer->num = num;
    offer->price = price;
    offer->uIdSeller = myId();
    if (me()) {
        offer->setNameSeller(me()->getFarmName());
        offer->avatarSeller = me()->getAvatar();
    }
    // Expiry is worked out from the local clock: at 1000 with a lifetime of 500 the offer ends at
    // 1500.
    offer->timeExpired = static_cast<int>(GameClock::now() + GuildConfig::share()->getTimeExpriredShop());
    if (dataMgr) dataMgr->addItemInventory(itemId, -num, true);
    refunds.hold(cmd::kSellItemGuild, itemId, num);
    ++numItemSellOwner;
    sendSellItem(num, itemId, price, slot);
    isWaitingServer = true;
    // The assignment below destroys an earlier offer in this slot, so the visible slots must let
    // go of it first. If there was none, null is compared with null and nothing changes.
    for (auto& shown : listShopVisible)
        if (shown.second == find(shopGuildList, slot)) shown.second = nullptr;
    shopGuildList[slot] = std::move(owned);
    putDataToItemShopVisible();
    // offer still points at the record after the move, because moving a unique_ptr does not move
    // the object it owns.
    redrawSlot(offer);
}

void GuildMgr::processSellShop(ReceiveSellItemGuild* reply) {
    const int error = reply->getErrorCode();
    // What the sale took left the storage at the request: it comes back whatever the storage holds now,
    // and it is the request's items, not what the refusal names.
    refunds.settle(cmd::kSellItemGuild, error);
    // A success needs nothing more, as the offer has been on display since the request.
    if (error == 0) return;
    if (error == kErrorSellOtherSlot)
        floatText(localized("text_error_sell_slot_orther_guild"));
    else
        floatText(localized("text_error_trading_guild") + " " + std::to_string(error));
    // The reload replaces both shop maps, which removes the refused offer. The count below is
    // corrected for the time until those replies arrive.
    sendGetDataShopUser();
    numItemSellOwner = std::max(0, numItemSellOwner - 1);
}

// Checks the purchase in order: the item's level, then room in the storage, then gold. Gold equal
// to the price is enough. If it falls short, the ruby dialog opens and onDoMissItemListener goes
// on from there.
void GuildMgr::doReadyBuyItem(ItemShopGuild* offer) {
    if (!offer) return;
    if (config && myLevel() < config->getLevelItem(offer->itemId)) {
        floatText(localized("text_warning_not_enought_level"));
    } else if (dataMgr && !dataMgr->canAddItemInventory(offer->itemId, offer->num)) {
        if (guiMgr && guiMgr->fullInventory && config)
            guiMgr->fullInventory->showWithType(config->isItemInSilo(offer->itemId));
    } else if (myGold() >= offer->price) {
        doBuyItem(offer, false);
    } else {
        actionConfirm = kConfirmBuy;
        // The slot is remembered and not the offer, which may be destroyed while the dialog is
        // open.
        buyingSlot = offer->slot;
        if (GUIInfoItemMiss* dialog = missDialog()) {
            dialog->initWithItem("gold", offer->price);
            dialog->setEventMissItemListener(this);
        }
    }
}

void GuildMgr::doBuyItem(ItemShopGuild* offer, bool withRuby) {
    if (!offer) return;
    // The goods are not added here. They come with the sale notice, so a refused purchase has only
    // the price to give back.
    sendBuyItem(offer->slot, withRuby, offer->price);
    if (dataMgr) dataMgr->addGold(-offer->price);
    // A refusal gives back the price taken here, whatever gold it names.
    holdPaid(cmd::kBuyItemGuild, offer->price, withRuby);
    isWaitingServer = true;
}

void GuildMgr::processNotifySellShop(NotifySellItemGuild* reply) {
    // The player's own offer is already in the map from doPutItemToSell, so its echo is ignored.
    if (reply->sellerId == myId()) return;
    if (!reply->keepItemId(reply->itemId, "guild shop offer") ||
        !offerMakesSense(cmd::kNotifySellItemGuild, reply->slot, reply->itemId, reply->count, reply->price))
        return;
    // An existing record is filled again in place, so visible slots that point at it stay valid.
    ItemShopGuild* offer = find(shopGuildList, reply->slot);
    if (!offer) {
        auto owned = std::make_unique<ItemShopGuild>();
        offer = owned.get();
        shopGuildList[reply->slot] = std::move(owned);
    }
    offer->slot = reply->slot;
    offer->avatarSeller = reply->sellerAvatar;
    offer->uIdSeller = reply->sellerId;
    offer->setNameSeller(reply->sellerName);
    offer->itemId = reply->itemId;
    offer->price = reply->price;
    offer->num = reply->count;
    offer->timeExpired = reply->timeExpired;
    putDataToItemShopVisible();
    // A slot that shows one of the player's own records is not drawn over by the guild's offer
    // beneath it.
    if (windowVisible() && !shopUserList.count(reply->slot)) redrawSlot(offer);
}

// Handles a sale in three ways: the buyer receives the goods, the seller gets a record from which
// to collect the gold, and other members just see the offer emptied.
void GuildMgr::processNotifyBuyShop(NotifyBuyItemGuild* reply) {
    if (!reply->keepItemId(reply->itemId, "guild shop sale") ||
        !offerMakesSense(cmd::kNotifyBuyItemGuild, reply->slot, reply->itemId, reply->count, reply->price))
        return;
    ItemShopGuild* offer = find(shopGuildList, reply->slot);
    if (reply->buyerId == myId()) {
        // The goods arrive here and the price was taken in doBuyItem, so the gold effect below
        // changes no balance.
        if (dataMgr) dataMgr->addItemInventory(reply->itemId, reply->count, false);
        const Point at = slotPosition(reply->slot);
        if (effMgr) {
            if (reply->paymentFlag == 0) effMgr->addEffUseItem(at, "gold", sat::neg(reply->price), 0, 3);
            effMgr->addEffHarvest(at, reply->itemId, reply->count, 0, nullptr, 3);
        }
        if (offer) {
            offer->clean();
            redrawSlot(offer);
        }
        return;
    }
    // The notice must describe the offer as it stands. If the slot has been filled with something
    // else in the meantime, the new offer is left alone.
    if (!offer || offer->price != reply->price || offer->itemId != reply->itemId ||
        offer->num != reply->count)
        return;
    if (offer->isOwner()) {
        // Copied before the offer is emptied, since the record in shopUserList must keep the item,
        // the count and the price; processReceiveGetMoneyShop later pays out that price.
        ItemShopGuild sold(*offer);
        sold.avatarBuyer = reply->buyerAvatar;
        sold.uIdBuyer = reply->buyerId;
        sold.setNameBuyer(reply->buyerName);
        ItemShopGuild* record = find(shopUserList, reply->slot);
        if (record) {
            record->copyData(sold);
        } else {
            auto owned = std::make_unique<ItemShopGuild>(sold);
            record = owned.get();
            shopUserList[reply->slot] = std::move(owned);
        }
        offer->clean();
        numItemSellOwner = std::max(0, numItemSellOwner - 1);
        // The own record now takes precedence in this slot, so the rebuild has to come before the
        // redraw.
        putDataToItemShopVisible();
        redrawSlot(record);
        return;
    }
    offer->clean();
    putDataToItemShopVisible();
    if (windowVisible() && !shopUserList.count(reply->slot)) redrawSlot(offer);
}

// Only asks for the gold. It is added when the reply comes, and the booking makes sure that an
// unasked reply pays nothing.
void GuildMgr::doGetMoneyItem(const ItemShopGuild* record) {
    if (!record) return;
    sendPacket<SendGetMoneyShop>(record->slot);
    requests.sent(cmd::kGetMoneyShopGuild);
    isWaitingServer = true;
}

void GuildMgr::processReceiveGetMoneyShop(ReceiveGetMoneyShopGuild* reply) {
    if (reply->getErrorCode() != 0) return;
    // The price comes from the local record and not from the reply. As the record is erased below,
    // a second reply for the same slot finds nothing and adds no gold.
    auto it = shopUserList.find(reply->slot);
    if (it == shopUserList.end()) return;
    ItemShopGuild* record = it->second.get();
    if (dataMgr) dataMgr->addGold(record->price);
    if (effMgr) effMgr->addEffHarvest(slotPosition(reply->slot), "gold", record->price, 0, nullptr, 0);
    // The visible slots let go of the record before the erase destroys it.
    for (auto& shown : listShopVisible)
        if (shown.second == record) shown.second = nullptr;
    shopUserList.erase(it);
    putDataToItemShopVisible();
    refreshWindowIfVisible();
}

// --- Guild house ---

void GuildMgr::openGui() {
    // Opening waits for a pending answer, because that answer may change the house's state.
    if (isWaitingServer) return;
    const int wait = getTimeRemainWait();
    // After leaving a guild the player sees the remaining time instead of the house, in whatever
    // state it is.
    if (wait >= 1) {
        if (effMgr)
            effMgr->addEffText(
                VisibleRect::center(),
                withValue("text_action_delay_guild",
                          utility ? utility->convertToStringTime2(wait) : std::to_string(wait)),
                0);
        return;
    }
    switch (getStateGuild()) {
        case kLocked:
            doReadyUnlockGuild();
            break;
        case kBuilt:
            doOpenBoxGuild();
            break;
        case kOpen:
            showWindow();
            break;
        // While the house is building, a press does nothing here; the progress bar is opened by
        // doOpendContext.
        default:
            break;
    }
}

void GuildMgr::doReadyUnlockGuild() {
    // Stays at the default point if there is no house model or map, and the level text is then
    // shown there.
    Point at;
    GameWorld* world = game ? game->world : nullptr;
    GuildHouseModel* model = house();
    if (model && world && world->getMapLayer()) {
        const Point tile = model->getPosLogic();
        at = world->getMapLayer()->logicToScreen(Point(tile.x + 1.5f, tile.y - 1.5f));
    }
    GuildConfig* settings = GuildConfig::share();
    if (myLevel() < settings->getLevelUnlock()) {
        if (effMgr)
            effMgr->addEffText(at, withValue("text_unlock_guild", std::to_string(settings->getLevelUnlock())),
                               0);
        return;
    }
    // Both dialogs below lead to the default branch of the listeners, where the locked state means
    // doUnlockGuild.
    actionConfirm = kConfirmHouse;
    GUIInfoItemMiss* dialog = missDialog();
    if (!dialog) return;
    if (myGold() < settings->getPriceUnlock()) {
        dialog->initWithItem("gold", settings->getPriceUnlock());
        dialog->setTextDetail(localized("text_not_enough_money_repair_guild"));
    } else {
        dialog->initWithDataItemConfirm("gold", settings->getPriceUnlock());
        dialog->setTextDetail(localized("text_confirm_money_do_repair_guild"));
    }
    dialog->setEventMissItemListener(this);
}

void GuildMgr::doUnlockGuild(bool withRuby) {
    Point at;
    GameWorld* world = game ? game->world : nullptr;
    if (GuildHouseModel* model = house(); model && world && world->getMapLayer())
        at = world->getMapLayer()->locationToScreen(model->getPosition());
    // Set before the gold is taken, so the house cannot be pressed again until the server has
    // answered this request.
    isWaitingServer = true;
    const int price = GuildConfig::share()->getPriceUnlock();
    if (dataMgr) dataMgr->addGold(-price);
    refunds.hold(cmd::kUnlockGuild, "gold", price);
    // Remembered because the refusal does not say how the unlocking was paid; processHouseRefused
    // reads it.
    unlockBoughtWithRuby = withRuby;
    if (effMgr) effMgr->addEffUseItem(at, "gold", -price, 0, 1);
    sendUnlockGuild(withRuby);
}

void GuildMgr::processUnlockGuild() {
    // Error 0 closes the hold and gives nothing back. With the start set to now, getStateGuild
    // moves from locked to building.
    refunds.settle(cmd::kUnlockGuild, 0);
    builtSince = GameClock::now();
    if (GuildHouseModel* model = house()) model->refresh();
}

// Shared by the three house commands. What was held for the command is given back first, and for
// an unlocking paid with rubies the balances are asked for too.
void GuildMgr::processHouseRefused(int command, int error) {
    refunds.settle(command, error);
    if (command == cmd::kUnlockGuild && unlockBoughtWithRuby) askBalances();
    // Cleared only after the test above has used it, so a later refusal does not ask for the
    // balances again.
    if (command == cmd::kUnlockGuild) unlockBoughtWithRuby = false;
    // The state stays what it was; the house is drawn for it again (an opening may have begun).
    if (GuildHouseModel* model = house()) model->refresh();
    if (GUIMain* main = hud()) main->setVisibleBtnChat(getStateGuild() == kOpen);
    eng::log("guild house: reply %d refused (error %d)", command, error);
    floatText(localized(kRefusedText));
}

void GuildMgr::doOpendContext(Model* model) {
    // The progress bar makes sense only while building time is running.
    if (getStateGuild() != kBuilding || !model) return;
    if (guiMgr && guiMgr->contextProgressbar) guiMgr->contextProgressbar->initWithModelAction(model);
}

// Returns true only if the request was sent; on false the caller can tell that nothing is under
// way.
bool GuildMgr::doQuickFinishUnlock(int rubies) {
    if (isWaitingServer) return false;
    if (!dataMgr || !dataMgr->checkUseGem(GuildConfig::share()->getRubyQuickTime(0), true)) return false;
    // One quick finish at a time: a second one would be charged for a house already built.
    isWaitingServer = true;
    refunds.hold(cmd::kQuickFinishUnlockGuild, "ruby", rubies);
    sendQuickFinishUnlockGuild();
    return true;
}

void GuildMgr::processQuickFinishUnlock() {
    refunds.settle(cmd::kQuickFinishUnlockGuild, 0);
    // Sets the start far enough back for the house to count as built at once: at time 1000 with a
    // build time of 100 it becomes 899, and 899 + 100 = 999 lies before 1000. Without the extra 1
    // the strict comparison would still say building.
    builtSince = GameClock::now() - GuildConfig::share()->getTimeUnlock() - 1;
    if (GuildHouseModel* model = house()) model->refresh();
}

// The last step of the house, taken when the finished building is pressed; the wait flag keeps a
// second press from sending it again.
void GuildMgr::doOpenBoxGuild() {
    isWaitingServer = true;
    sendFinishUnlockGuild();
}

void GuildMgr::processFinishUnlock() {
    // Zero means open for good, so from here on openGui shows the guild window.
    builtSince = 0;
    if (GuildHouseModel* model = house()) model->playOpenBox();
    if (GUIMain* main = hud()) main->setVisibleBtnChat(true);
    // The window's home tab needs the list of guilds to choose from, so it is requested now,
    // before the player first opens it.
    sendGetAllGuild();
}
